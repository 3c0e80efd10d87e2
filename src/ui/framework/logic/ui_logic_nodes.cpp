/*
 * Finds nodes of a logic's tree by id and changes their activity, text, alpha, animation or canvas
 * order. The lookups start at the root `_go2` and go through `FindChild`, which logs and returns
 * null when there is no root. Methods that touch a found node themselves check it first, while the
 * text ones hand the result straight to `mygui_ext`.
 */
#include "core/log/log.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

constexpr float kFrontZ = -20000;

}  // namespace

// Looked up anew at every call, and added to the root if it has none, so `SetAlpha` needs no group
// in the tree.
Weak<CanvasGroup> UILogic::cachedCanvasGroup() const { return _go2->GetOrAddComponent<CanvasGroup>(); }
Weak<Image> UILogic::cachedBackground() const { return _go2->GetComponent<Image>(); }

Weak<SceneObject> UILogic::FindChild(std::string_view id, bool check_visible, bool raise_error) const {
  if (_go2) return mygui_ext::FindChild(_go2, id, check_visible, raise_error);
  Log::LogError("FindChild, go is null! this:{0}, LocalVisible:{1}, Visible:{2}", TypeName(), LocalVisible(),
                Visible());
  return nullptr;
}

void UILogic::SetActive(std::string_view id, bool active) const {
  if (const Weak<SceneObject> child = FindChild(id)) child->SetActive(active);
}

std::string UILogic::GetText(std::string_view id) const { return mygui_ext::GetText(FindChild(id)); }
void UILogic::SetText(std::string_view id, const FormatArg& value) const { mygui_ext::SetText(FindChild(id), value); }

void UILogic::SetTextAndActive(std::string_view id, const FormatArg& value) const {
  mygui_ext::SetTextAndActive(FindChild(id), value);
}

void UILogic::SetAlpha(float alpha) const { cachedCanvasGroup()->alpha = alpha; }

// Returns whether the function is open, even when `comp_id` names no node, so a caller can branch
// on it.
bool UILogic::SetFuncOpen(std::string_view comp_id, int func_id) const {
  const bool open = IsFuncOpen(func_id);
  SetActive(comp_id, open);
  return open;
}

void UILogic::PlayAnim(std::string_view go_name, std::string_view anim_name) const {
  const Weak<SceneObject> target = go_name.empty() ? _go2 : FindChild(go_name);
  // An empty `go_name` stands for the root. A node that is inactive, itself or through a parent,
  // is logged and plays nothing.
  if (!target || !target->IsActiveInHierarchy()) return Log::LogError("PlayAnim, invalid go! go:{0}", target);
  const Weak<ClipPlayer> player = target->GetComponent<ClipPlayer>();
  if (!player) return Log::LogError("PlayAnim, cant find animation!, go:{0}", target);
  if (anim_name.empty()) player->Play();
  else player->Play(anim_name);
}

void UILogic::MoveCanvasFront(std::string_view go_id, int order) const {
  const Weak<Canvas> canvas = FindChild<Canvas>(go_id);
  if (!canvas) return Log::LogError("MoveCanvasFront, cant find Canvas! go_id:{0}", go_id);
  canvas->override_sorting = true;
  canvas->sorting_order = order;
  // The node's state applies its record's sorting whenever the node is enabled again, as a window's is for a battle.
  if (UIState* state = StateOf(&canvas->OwningObject())) state->OverrideCanvasSorting(order);
  // Keeps x and y and replaces z alone.
  canvas->transform()->SetLocalPosition({Vector2(canvas->transform()->LocalPosition()), kFrontZ});
}

}  // namespace dravik
