/*
 * Fills a placeholder object with the sub-tree of its logic: `StartLoad` has the logic build it,
 * then hands it back for binding.
 */
#include "ui/framework/logic/ui_logic_loader.h"

#include "core/log/log.h"
#include "ui/framework/helpers/any_node.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/widgets/compound/view_stack.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {

void UILogicLoader::Init(Weak<UILogic> logic) {
  // One logic at a time: `Clear` has to come before another `Init`.
  if (_logic) throw UsageError("already bind!");
  _logic = std::move(logic);
  if (IsActiveAndEnabled()) StartLoad();
}

void UILogicLoader::Clear() {
  _is_loaded = false;
  _logic = nullptr;
}

void UILogicLoader::OnDisable() {
  if (const Ref<UILogic> logic = _logic) logic->OnLoader_Hide();
}

void UILogicLoader::StartLoad() {
  const Ref<UILogic> logic = _logic;
  if (!logic || _is_loaded) return;
  if (!logic->_is_fast_ui) return Log::LogError("StartLoad, unsuppoert!");
  // Set before building, so a nested call returns at once; a failed build is not repeated until
  // `Clear`.
  _is_loaded = true;
  UIHelper::Free(_built);
  const Weak<SceneObject> built = logic->BuildByName(GetSubTreeName(OwningObject()), GetComponent<UIState>());
  _built = built;
  if (built) logic->OnLoader_Load(built);
}

std::string UILogicLoader::GetSubTreeName(const SceneObject& placeholder) {
  const Weak<ViewStack> stack = AnyNode(placeholder.Parent()).Get<ViewStack>();
  // Names come in pairs: with {"a", "x", "b", "y"}, placeholder "b" gives "y".
  for (int i = 0; stack && i + 1 < stack->sub_name_arr.size(); i += 2) {
    if (stack->sub_name_arr[i] == placeholder.name) return stack->sub_name_arr[i + 1];
  }
  return placeholder.name;
}

}  // namespace dravik
