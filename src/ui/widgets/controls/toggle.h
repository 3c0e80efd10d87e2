#pragma once

#include "base/records/record_tables.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/controls/toggle_group.h"

namespace dravik {

NAMED_ENUM(ToggleTransition, None = 0, Fade = 1);

/// An on/off control: a tab, a check box, a list item that can be selected. Only a change by a click can be refused
/// ("PreChange") and is reported ("Change").
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler, public IInitComps {
 public:
  RECORD(Toggle, Selectable);
  /// The marks that show while it is on.
  MEMBER(Weak<Graphic>, graphic);
  MEMBER(Weak<Graphic>, graphic2);
  MEMBER(Weak<Graphic>, graphic3);
  /// To be saved, it must be the nearest group on this object or above.
  MEMBER(Weak<ToggleGroup>, group_);
  MEMBER(bool, isOn_);
  /// Whether the texts change their style with the value.
  MEMBER(bool, isChangeTextStyle);
  MEMBER(uint16_t, textStyleNormal);
  MEMBER(uint16_t, textStyleSelected);
  MEMBER(Array<Weak<Text>>, textArray);
  /// Not in UI-tree files.
  MEMBER(ToggleTransition, toggleTransition, ToggleTransition::Fade);

  bool isOn() const { return isOn_; }
  void set_isOn(bool on) { Set(on, false); }
  const Weak<ToggleGroup>& group() const { return group_; }
  void set_group(Weak<ToggleGroup> group);

  /// Through the group, if there is one.
  void Set(bool value, bool is_click);
  /// Without asking anyone.
  void SetDirect(bool value, bool is_click);
  /// Turns it off without telling its handlers or its group.
  void ClearSelection();
  void PlayEffect(bool instant);

  void MakeClick() override { InternalToggle(nullptr); }
  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(BaseEventData& event) override { InternalToggle(nullptr); }
  void InitComps(int stage) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

  Multicast<bool> onValueChanged;
  /// Told the value and the duration whenever the look is played.
  Multicast<bool, float> OnPlayEffectEvent;

 protected:
  /// A toggle's own graphic is often its mark, which a tint would show.
  void AdoptOwnGraphic() override {}
  void OnInitState() override;
  void OnEnable() override;
  void OnStart() override { PlayEffect(true); }
  void OnDisable() override;

 private:
  void InternalToggle(const Ref<PointerEventData>& pointer);
  /// Takes its place among the members again. A disabled toggle stays a member.
  void Rejoin();
};

/// Raises "PreChange" from `sender` for a click, and answers whether the change may go ahead.
bool FirePreChange(UIBehaviour& sender, Toggle& toggle, bool is_click);

}  // namespace dravik

// The field table of this record is built once, in toggle.cpp.
// clang-format off
#define DRAVIK_TOGGLE_RECORDS(R) \
  R(dravik::Toggle)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_TOGGLE_RECORDS);
