#pragma once

#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

class Toggle;

/// What a group remembers of its selection, under its path, from one showing of its panel to the next.
NAMED_ENUM(SelectionSaveMode, None = 0, ByName = 1, ByIndex = 2);

/// Links toggles into a selection. Its members are in sibling order, and an item's id is its object's name.
class ToggleGroup : public UIBehaviour, public IInitComps {
 public:
  RECORD(ToggleGroup, UIBehaviour);
  /// With nothing to restore, the first member is selected.
  MEMBER(bool, selectDefault, true);
  /// A click may turn off the last member that is on.
  MEMBER(bool, allowSwitchOff);
  MEMBER(bool, allowMultiSelect);
  /// False freezes the selection, except for `SetAllTogglesOn` and `SetAllTogglesOff`.
  MEMBER(bool, canChange, true);
  MEMBER(SelectionSaveMode, saveMode);

  void RegisterToggle(const Weak<Toggle>& toggle);
  void UnregisterToggle(const Weak<Toggle>& toggle) { _toggles.Remove(toggle); }
  bool ValidateToggleIsInGroup(const Weak<Toggle>& toggle) const { return toggle && _toggles.Contains(toggle); }
  const Array<Weak<Toggle>>& GetAllToggles() const;
  int ToggleCount() const { return GetAllToggles().size(); }

  void SetToggleValue(Weak<Toggle> toggle, bool value, bool is_click);
  void FireChange(const Weak<Toggle>& toggle, bool is_click);
  void SetAllTogglesOn() { SetAllToggles(true); }
  void SetAllTogglesOff() { SetAllToggles(false); }
  // These two do nothing when there is no such member.
  void SelectItemById(std::string_view id);
  void SelectItemByIndex(int index);

  bool AnyTogglesOn() const { return GetSelectedItemIndex() >= 0; }
  bool HasSelection() const { return AnyTogglesOn(); }
  // The first member that is on: null, -1, empty or none when there is none.
  Weak<Toggle> GetSelectedItem() const;
  Weak<Toggle> GetFirstSelected() const { return GetSelectedItem(); }
  int GetSelectedItemIndex() const;
  std::string GetSelectedItemId() const;
  Value GetSelectedItemData() const;
  int GetSelectedItemCount() const { return GetSelectedIndexList().size(); }
  Array<Weak<Toggle>> GetSelectedItemList() const;
  Array<Weak<Toggle>> ActiveToggles() const { return GetSelectedItemList(); }
  Array<int> GetSelectedIndexList() const;

  bool NeedSelectDefault() const { return selectDefault && !allowSwitchOff; }
  void SaveSelection();
  void RestoreSelection();
  static void ClearSelectionHistory();

  void InitComps(int stage) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

  Multicast<> onChanged;
  // Of the last change, for the handlers of `onChanged`.
  bool ChangeFromClick = false;
  int ChangeCount = 0;

 protected:
  void OnDisable() override;

 private:
  void SetAllToggles(bool value);
  int IndexOfName(std::string_view name) const;

  /// A toggle that is destroyed or returns to its pool drops out at the next look.
  mutable Array<Weak<Toggle>> _toggles;
  std::string _last_sel_name;
  int _last_sel_index = -1;
};

}  // namespace dravik
