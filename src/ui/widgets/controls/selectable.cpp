#include "ui/widgets/controls/selectable.h"

#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_group.h"
#include "ui/widgets/core/find_exactly.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/events/event_system.h"
#include "ui/widgets/light/light_graphic.h"

namespace dravik {
namespace {

StandardRegistry<Selectable> g_selectables;

}  // namespace

REGISTER_COMPONENT(Selectable);

const StandardRegistry<Selectable>& Selectable::allSelectables() { return g_selectables; }

void Selectable::AdoptOwnGraphic() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  UIBehaviour::OnEnable();
  g_selectables.Register(_list_node, this);
  _groups_allow_interaction = DoGroupsAllowInteraction();
  _selection_state = _has_selection ? SelectionState::Highlighted : SelectionState::Normal;
  ShowCurrentState(true);
}

void Selectable::OnDisable() {
  _list_node.Unregister();
  InstantClearState();
  UIBehaviour::OnDisable();
}

void Selectable::InstantClearState() {
  _is_pointer_inside = _is_pointer_down = _has_selection = false;
  ShowLook(SelectionState::Normal, Color::White(), true);
}

void Selectable::set_transition(Transition transition) {
  if (SetProperty(transition_, transition)) RefreshState();
}

void Selectable::set_targetGraphic(Weak<Graphic> target) {
  if (SetProperty(targetGraphic_, std::move(target))) RefreshState();
}

void Selectable::set_interactable(bool interactable) {
  if (SetProperty(interactable_, interactable)) RefreshState();
}

bool Selectable::DoGroupsAllowInteraction() const {
  for (const SceneObject* object = &OwningObject(); object; object = object->ParentObject()) {
    const CanvasGroup* group = FindExactly<CanvasGroup>(*object);
    if (group && (!group->interactable || group->ignore_parent_groups)) return group->interactable;
  }
  return true;
}

void Selectable::OnCanvasGroupChanged() {
  if (SetProperty(_groups_allow_interaction, DoGroupsAllowInteraction())) RefreshState();
}

void Selectable::RefreshState() { ShowCurrentState(false); }

void Selectable::ShowCurrentState(bool instant) {
  DoStateTransition(IsActive() && !IsInteractable() ? SelectionState::Disabled : _selection_state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!OwningObject().IsActiveInHierarchy()) return;
  const std::array tints = {normalColor, highlightedColor, pressedColor, disabledColor};
  ShowLook(state, tints[ToInt(state)] * colorMultiplier, instant);
}

void Selectable::ShowLook(SelectionState state, const Color& tint, bool instant) {
  const int index = ToInt(state);
  if (transition_ == Transition::ColorTint) {
    if (targetGraphic_) targetGraphic_->CrossFadeColor(tint, instant ? 0 : fadeDuration, true, true);
  } else if (transition_ == Transition::SpriteSwap) {
    const std::array<Ref<Sprite>, 4> sprites = {nullptr, highlightedSprite, pressedSprite, disabledSprite};
    if (image()) image()->set_tempSprite(sprites[index]);
  } else if (transition_ == Transition::Animation && animationTriggers.HasIndex(index)) {
    const Weak<ClipPlayer> player = GetComponent<ClipPlayer>();
    if (player && player->IsActiveAndEnabled()) player->Play(animationTriggers[index]);
  }
}

void Selectable::SetState(bool pressed) {
  if (transition_ == Transition::SpriteSwap && image()) {
    const Weak<ISpriteLoader>& loader = LightGraphic::LoadSpritehandler;
    image()->set_tempSprite(pressed && loader ? loader->LoadSprite(pressedSpriteId) : nullptr);
  } else if (transition_ == Transition::ColorTint && targetGraphic_) {
    targetGraphic_->set_color(pressed ? pressedColor : normalColor);
  }
}

bool Selectable::IsPressed(const PointerEventData* pointer) const {
  return _is_pointer_down && (_is_pointer_inside || (_has_selection && !pointer));
}

bool Selectable::IsHighlighted(const PointerEventData* pointer) const {
  if (!pointer) return _has_selection;
  const bool is_own_press = pointer->pointerPress() == &OwningObject();
  if (_is_pointer_down) return is_own_press;
  return _is_pointer_inside && (is_own_press || !pointer->pointerPress());
}

void Selectable::EvaluateAndTransitionToSelectionState(const PointerEventData* pointer) {
  if (!IsActive()) return;
  if (IsPressed(pointer)) _selection_state = SelectionState::Pressed;
  else _selection_state = IsHighlighted(pointer) ? SelectionState::Highlighted : SelectionState::Normal;
  ShowCurrentState(false);
}

void Selectable::OnPointerEnter(PointerEventData& event) {
  _is_pointer_inside = true;
  EvaluateAndTransitionToSelectionState(&event);
}

void Selectable::OnPointerExit(PointerEventData& event) {
  _is_pointer_inside = false;
  EvaluateAndTransitionToSelectionState(&event);
}

void Selectable::OnSelect(BaseEventData& event) {
  _has_selection = true;
  EvaluateAndTransitionToSelectionState(dynamic_cast<PointerEventData*>(&event));
}

void Selectable::OnDeselect(BaseEventData& event) {
  _has_selection = false;
  EvaluateAndTransitionToSelectionState(dynamic_cast<PointerEventData*>(&event));
}

void Selectable::OnPointerDown(PointerEventData& event) {
  if (event.button != InputButton::Left || !IsInteractable()) return;
  _has_hold = false;
  _is_pointer_down = true;
  EvaluateAndTransitionToSelectionState(&event);
  FirePointerEvent(UIEvent::Down, &event);
}

void Selectable::OnPointerHold(PointerEventData& event) {
  if (!IsInteractable()) return;
  _has_hold = true;
  GetUIEventData()->value1 = event.isHold ? UIEvent::kHoldStart : UIEvent::kHoldEnd;
  FirePointerEvent(UIEvent::Hold, &event);
}

void Selectable::OnPointerUp(PointerEventData& event) {
  if (event.button != InputButton::Left) return;
  // Also for a control that was locked during the press, or it would look pressed once it is unlocked.
  _is_pointer_down = false;
  EvaluateAndTransitionToSelectionState(&event);
  if (IsInteractable()) FirePointerEvent(UIEvent::Up, &event);
}

void Selectable::Select() { EventSystem::current->SetSelected(sceneObject()); }

void Selectable::FireClick(const Ref<PointerEventData>& pointer) {
  const float now = HostClock::UnscaledTime();
  if (now < _time_next_click) return;
  _time_next_click = now + click_cd;
  FirePointerEvent(UIEvent::Click, pointer);
}

void Selectable::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, transition_);
  if (transition_ == Transition::ColorTint) WriteFields(writer, pressedColor);
  WriteFields(writer, interactable_);
  for (const Ref<Sprite>& sprite : {highlightedSprite, pressedSprite, disabledSprite}) saver.WriteSprite(sprite);
  WriteFields(writer, highlightedSpriteId, pressedSpriteId, disabledSpriteId);
  saver.WriteComponent(targetGraphic_);
}

void Selectable::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, transition_);
  if (transition_ == Transition::ColorTint) ReadFields(reader, pressedColor);
  ReadFields(reader, interactable_);
  for (Ref<Sprite>* sprite : {&highlightedSprite, &pressedSprite, &disabledSprite}) *sprite = loader.ReadSprite();
  ReadFields(reader, highlightedSpriteId, pressedSpriteId, disabledSpriteId);
  targetGraphic_ = loader.ReadComponentAs<Graphic>();
}

void Selectable::Clear() {
  _groups_allow_interaction = true;
  _has_hold = false;
  _time_next_click = 0;
  highlightedSprite = pressedSprite = disabledSprite = nullptr;
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SELECTABLE_RECORDS);
