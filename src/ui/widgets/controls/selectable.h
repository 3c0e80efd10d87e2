#pragma once

#include "base/records/record_tables.h"
#include "ui/widgets/events/event_handlers.h"
#include "ui/widgets/image/image.h"

namespace dravik {

/// How a control shows its state. `Animation` plays the clip that is named after the state.
NAMED_ENUM(Transition, None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3);
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// The base of the controls that react to a press. It shows its state on a target graphic and raises "Down", "Up",
/// "Hold" and "Click".
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerHoldHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  RECORD(Selectable, UIBehaviour);
  MEMBER(Transition, transition_, Transition::ColorTint);
  MEMBER(bool, interactable_, true);
  /// By default the object's own graphic.
  MEMBER(Weak<Graphic>, targetGraphic_);

  // The look of each state; call `RefreshState` after a change. Of the colours, UI-tree files hold only the first.
  MEMBER(Color, pressedColor, Color32(200, 200, 200).ToColor());
  MEMBER(Color, normalColor, Color::White());
  MEMBER(Color, highlightedColor, Color32(245, 245, 245).ToColor());
  MEMBER(Color, disabledColor, Color32(200, 200, 200).ToColor());
  MEMBER(float, colorMultiplier, 1);
  MEMBER(float, fadeDuration, 0.1F);
  MEMBER(Ref<Sprite>, highlightedSprite);
  MEMBER(Ref<Sprite>, pressedSprite);
  MEMBER(Ref<Sprite>, disabledSprite);
  /// The same sprites by id, for the light widgets.
  MEMBER(std::string, highlightedSpriteId);
  MEMBER(std::string, pressedSpriteId);
  MEMBER(std::string, disabledSpriteId);
  /// Clip names, in the order of the states.
  MEMBER(Array<std::string>, animationTriggers, "Normal", "Highlighted", "Pressed", "Disabled");

  static inline float default_click_cd = 0.3F;
  /// The active ones, in the order they were enabled.
  static const StandardRegistry<Selectable>& allSelectables();

  Transition transition() const { return transition_; }
  void set_transition(Transition transition);
  const Weak<Graphic>& targetGraphic() const { return targetGraphic_; }
  void set_targetGraphic(Weak<Graphic> target);
  Weak<Image> image() const { return As<Image>(targetGraphic_); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable);
  /// Its own switch is on, and no canvas group forbids it.
  virtual bool IsInteractable() const { return _groups_allow_interaction && interactable_; }

  SelectionState currentSelectionState() const { return _selection_state; }
  bool isPointerInside() const { return _is_pointer_inside; }
  bool isPointerDown() const { return _is_pointer_down; }
  bool hasSelection() const { return _has_selection; }
  /// The last press became a hold. Click handlers read it to ignore the click that ends one.
  bool HasHold() const { return _has_hold; }

  virtual void Select();
  /// A click without a pointer.
  virtual void MakeClick() {}
  /// Raises "Click", unless the last one was less than `click_cd` ago.
  void FireClick(const Ref<PointerEventData>& pointer);
  /// Shows the current state again.
  void RefreshState();
  /// Shows the pressed or the normal look at once, for the seed of a light widget.
  void SetState(bool pressed);

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerHold(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnSelect(BaseEventData& event) override;
  void OnDeselect(BaseEventData& event) override;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void PostLoad() override { AdoptOwnGraphic(); }
  void Clear() override;
  void OnAnimated() override { RefreshState(); }
  void OnCanvasGroupChanged() override;

  /// Unscaled seconds.
  float click_cd = default_click_cd;

 protected:
  bool TakesInput() const { return IsActive() && IsInteractable(); }
  bool TakesInput(const PointerEventData& event) const { return event.button == InputButton::Left && TakesInput(); }
  virtual void AdoptOwnGraphic();
  virtual void InstantClearState();
  virtual void DoStateTransition(SelectionState state, bool instant);

  void OnInitState() override { AdoptOwnGraphic(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EvaluateAndTransitionToSelectionState(const PointerEventData* pointer);
  bool IsPressed(const PointerEventData* pointer) const;
  bool IsHighlighted(const PointerEventData* pointer) const;
  void ShowCurrentState(bool instant);
  void ShowLook(SelectionState state, const Color& tint, bool instant);
  bool DoGroupsAllowInteraction() const;

  SelectionState _selection_state = SelectionState::Normal;
  bool _groups_allow_interaction = true;
  bool _is_pointer_inside = false;
  bool _is_pointer_down = false;
  bool _has_selection = false;
  bool _has_hold = false;
  float _time_next_click = 0;
  StandardRegistry<Selectable>::Node _list_node;
};

}  // namespace dravik

// The field table of this record is built once, in selectable.cpp.
// clang-format off
#define DRAVIK_SELECTABLE_RECORDS(R) \
  R(dravik::Selectable)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SELECTABLE_RECORDS);
