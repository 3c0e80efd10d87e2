#include "ui/widgets/compound/view_stack.h"

#include "core/log/log.h"
#include "platform/canvas/canvas_group.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/effects/alpha_effects.h"

namespace dravik {
namespace {

constexpr float kFadeSpeed = 8;
/// By then the toggle group has restored its selection.
constexpr int kViewStage = 3;

}  // namespace

REGISTER_UI_COMPONENT(27, ViewStack);

void ViewStack::set_toggleGroup(Weak<ToggleGroup> group) {
  Listen(false);
  toggleGroup_ = std::move(group);
  Listen(IsActiveAndEnabled());
}

void ViewStack::Listen(bool on) {
  if (!toggleGroup_) return;
  if (on) toggleGroup_->onChanged.Add(this, &ViewStack::OnSelectionChanged);
  else toggleGroup_->onChanged.Remove(this, &ViewStack::OnSelectionChanged);
}

void ViewStack::OnEnable() {
  UIBehaviour::OnEnable();
  Listen(true);
  UpdateView(false);
}

void ViewStack::OnDisable() {
  Listen(false);
  UIBehaviour::OnDisable();
}

void ViewStack::InitComps(int stage) {
  if (stage == kViewStage) UpdateView(false);
}

void ViewStack::OnSelectionChanged() {
  UpdateView(toggleGroup_->ChangeFromClick);
  OnTabChange.Invoke();
}

void ViewStack::UpdateView(bool play_effect) {
  const Weak<Toggle> selected = toggleGroup_ ? toggleGroup_->GetFirstSelected() : nullptr;
  if (!selected) return;
  if (const Weak<SceneObject> view = FindViewByName(selected->name())) ShowView(view, play_effect);
  else Log::LogError("UpdateView, no view! name:{0}", selected->name());
}

Weak<SceneObject> ViewStack::FindViewByName(std::string_view view_name) const {
  if (view_name.empty()) return nullptr;
  Weak<SceneObject> view = OwningObject().Find(view_name);
  if (!view) Log::LogError("FindViewByName, cant find view! name:{0}", view_name);
  return view;
}

void ViewStack::ShowView(const Weak<SceneObject>& view, bool play_effect) {
  view->SetSiblingIndex(0);
  for (const Ref<SceneObject> child : OwningObject().Children()) PlayEffect(child, view == child, play_effect);
}

void ViewStack::PlayEffect(const Weak<SceneObject>& view, bool active, bool use_fade) {
  // A view that fades out stays in place, over the one shown: it must not take the presses meant for that one.
  view->GetOrAddComponent<CanvasGroup>()->blocks_raycasts = active;
  view->GetOrAddComponent<CanvasGroupAlpha>()->PlayEffect(active, use_fade, kFadeSpeed);
}

Weak<SceneObject> ViewStack::LoadDynView(std::string_view view_name) {
  const Ref<UIEventData>& event = GetUIEventData();
  event->str1 = view_name;
  FireBroadcastEvent(UIEvent::LoadDynView, event);
  return event->go1;
}

void ViewStack::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, toggleTransition);
  saver.WriteComponent(toggleGroup_);
  BinaryIOUtils::WriteArray(writer, sub_name_arr);
}

void ViewStack::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, toggleTransition);
  toggleGroup_ = loader.ReadComponentAs<ToggleGroup>();
  BinaryIOUtils::ReadArray(reader, sub_name_arr);
}

}  // namespace dravik
