/*
 * Keeps one registry of marks for all logics, by class name, and draws them on the logics that are
 * shown. `AddFlag` and the removing calls change the registry first, then `RefreshFlagsOf` updates
 * each logic of that class. An update stamps the marks that are still registered with a new
 * `_flag_time`, creates those not yet shown, and destroys the ones left with an older stamp.
 */
#include "core/log/log.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

/// In the order of `FlagType`.
const Array<std::string_view> kFlagSprites{"common/flag_red_dot", "common/flag_red_dot2", "common/flag_full",
                                           "common/icon_new"};
constexpr int kNumberFontSize = 20;

/// By class name.
OrderedMap<std::string, FlagList> g_all_flags;

struct FlagId {
  std::string class_name;
  std::string path;
};

/// An id without a class is logged with the message.
Optional<FlagId> SplitId(std::string_view id, std::string_view message) {
  // Only the first slash splits: "BagView/list/btn_use" gives the class "BagView" and the path
  // "list/btn_use".
  const size_t slash = id.find('/');
  if (slash != std::string_view::npos)
    return FlagId{std::string(id.substr(0, slash)), std::string(id.substr(slash + 1))};
  Log::LogError(message, id, "the id names no class");
  return std::nullopt;
}

// True only if an entry was removed, which lets the callers skip a needless refresh.
template <class Test>
bool Unregister(const FlagId& id, Test matches_path) {
  const FlagList flags = g_all_flags.Get(id.class_name);
  return flags && flags->RemoveIf([&](const Ref<FlagInfo>& flag) { return matches_path(flag->go_name); }) > 0;
}

bool Unregister(const FlagId& id) {
  return Unregister(id, [&](const std::string& path) { return path == id.path; });
}

Weak<SceneObject> CreateMark(const FlagInfo& info, const Weak<SceneObject>& target) {
  Weak<SceneObject> mark = SceneObject::CreateRect("flag", target);
  mygui_ext::AlignTopRight(mark, info.offset);
  // Keeps a layout on the target from moving the mark out of its corner.
  mark->AddComponent<UIState>()->set_ignoreLayout(true);
  const Weak<Image> image = mark->AddComponent<Image>();
  image->set_sprite(UIResPool::instance->SpriteFromId(image, kFlagSprites[ToInt(info.type)]));
  // The mark lies over its target, and must not catch the clicks meant for it.
  image->set_raycastType(RaycastType::Never);
  // Takes its size from the sprite, so the sprite has to be set before.
  image->SetNativeSize();
  if (info.type == FlagType::RedDotNumber) {
    const Weak<SceneObject> number = SceneObject::CreateRect("number", mark);
    mygui_ext::AddText(number, info.param.ToString(), kNumberFontSize, 0, TextAnchor::MiddleCenter);
  }
  target->GetOrAddComponent<UIState>()->AddTmpGo(mark);
  return mark;
}

}  // namespace

// The cast holds because the constructor is private and open to `UILogic` alone.
const UILogic& UILogicFlags::Self() const { return static_cast<const UILogic&>(*this); }

void UILogicFlags::AddFlag(std::string_view id, FlagType type, Value param, bool click_hide, float offx, float offy) {
  const Optional<FlagId> parts = SplitId(id, "AddFlag, id:{0}, e:{1}");
  if (!parts) return;
  const Ref<FlagInfo> info = New<FlagInfo>();
  info->go_name = parts->path;
  info->type = type;
  info->param = std::move(param);
  info->click_hide = click_hide;
  info->offset = {offx, offy};
  // A path has one entry at most, whatever its type, so a new one replaces the old.
  Unregister(*parts);
  g_all_flags.GetOrAdd(parts->class_name).Ensure().push_back(info);
  RefreshFlagsOf(parts->class_name);
}

void UILogicFlags::RemoveFlag(std::string_view id) {
  const Optional<FlagId> parts = SplitId(id, "RemoveFlag, id:{0}, e:{1}");
  if (parts && Unregister(*parts)) RefreshFlagsOf(parts->class_name);
}

void UILogicFlags::RemoveFlagsAll(std::string_view id_prefix) {
  const Optional<FlagId> parts = SplitId(id_prefix, "RemoveFlagsAll, id_prefix{0}, e:{1}");
  // Compares plain text, not path steps: "BagView/item_1" also removes "item_10", and "BagView/"
  // removes every mark of the class.
  if (parts && Unregister(*parts, [&](const std::string& path) { return path.starts_with(parts->path); })) {
    RefreshFlagsOf(parts->class_name);
  }
}

Ref<FlagInfo> UILogicFlags::GetFlagInfo(std::string_view id) {
  const Optional<FlagId> parts = SplitId(id, "GetFlagInfo, id:{0}, e:{1}");
  const FlagList flags = parts ? g_all_flags.Get(parts->class_name) : nullptr;
  return flags ? flags->Find([&](const Ref<FlagInfo>& flag) { return flag->go_name == parts->path; }) : nullptr;
}

bool UILogicFlags::ContainFlag(std::string_view logic_name, std::string_view content) {
  const FlagList flags = g_all_flags.Get(logic_name);
  return flags && flags->Any([&](const Ref<FlagInfo>& flag) { return Contains(flag->go_name, content); });
}

// Empties the registry only; marks on screen stay until their logic's next update while shown.
void UILogicFlags::ResetFlags() { g_all_flags.clear(); }

void UILogicFlags::FindVisibleNodes(std::string_view id, Array<Weak<SceneObject>>& nodes) {
  const Optional<FlagId> parts = SplitId(id, "FindVisibleNodes, id:{0}, e:{1}");
  if (!parts) return;
  for (const Ref<UILogic> logic : UILogic::GetAllLogics()) {
    // The class must match exactly; a logic of a derived class is passed over.
    if (!logic->IsCanvasEnabled() || logic->TypeName() != parts->class_name) continue;
    if (const Weak<SceneObject> node = logic->FindChild(parts->path, true, false)) nodes.push_back(node);
  }
}

void UILogicFlags::RefreshFlagsOf(std::string_view class_name) {
  for (const Ref<UILogic> logic : UILogic::GetAllLogics()) {
    if (logic->TypeName() == class_name) logic->UpdateFlags();
  }
}

void UILogicFlags::UpdateFlags() {
  const FlagList flags = g_all_flags.Get(TypeName());
  // The list may be null for a class without marks, so an override has to allow for that.
  ModifyFlags(flags);
  // A hidden logic keeps its marks and stamp as they are.
  if (!Visible()) return;
  // With the stamp going from 4 to 5, `ShowFlag` sets confirmed marks to 5, and `ClearFlags` then
  // destroys those still at 4.
  ++_flag_time;
  for (const Ref<FlagInfo> info : flags) ShowFlag(info);
  ClearFlags(false);
}

// Reuses a mark only if it still exists with the same path, type and param. When a number changes
// from 3 to 4, a second mark is made and the first, left unconfirmed, goes in `ClearFlags`. A
// target that is not found is skipped without a log, and tried again at the next update.
void UILogicFlags::ShowFlag(const Ref<FlagInfo>& info) {
  const int shown = _added_flags.FindIndex([&](const Flag& flag) {
    return flag.flag_go && flag.info->go_name == info->go_name && flag.info->type == info->type &&
           flag.info->param == info->param;
  });
  if (shown >= 0) {
    _added_flags[shown].time = _flag_time;
  } else if (const Weak<SceneObject> target = Self().FindChild(info->go_name, false, false)) {
    _added_flags.push_back({info, target, CreateMark(*info, target), _flag_time});
  }
}

void UILogicFlags::ClearFlags(bool clear_all) {
  DestroyFlags([&](const Flag& flag) { return clear_all || flag.time != _flag_time; });
}

void UILogicFlags::DestroyFlags(const std::function<bool(const Flag&)>& test) {
  // Copied out first, so that the list has already dropped the marks when they are destroyed.
  const Array<Flag> outdated = _added_flags.Where(test);
  _added_flags.RemoveIf(test);
  for (const Flag& flag : outdated) {
    if (flag.flag_go) flag.flag_go->DestroyNow();
  }
}

}  // namespace dravik
