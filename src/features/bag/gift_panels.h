#pragma once

#include "features/bag/item_utils.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik::PackChItemPackage {
struct ItemPackage;
}  // namespace dravik::PackChItemPackage

namespace dravik {

class List;
class NumberInput;
class ToggleGroup;

/// The items that a gift gave, the highest ranked first; a tap opens an item's tip.
class GiftEquipListPanel : public MyPanel2 {
 public:
  explicit GiftEquipListPanel(Array<Ref<entity::EquipItem>> equiplist);
  static Ref<GiftEquipListPanel> ShowPanel(Array<Ref<entity::EquipItem>> equiplist);

 private:
  void OnRefresh() override;

  Array<Ref<entity::EquipItem>> equiplist;  ///< Sorted at each showing.
  Node<List> _rewards{this, "rewards/list"};
};

/// A choice gift: the player picks one of the items it offers and, for a stack, how many gifts to open, confirms on a
/// summary, and the gift is used with the chosen item.
class GiftEquipSelectPanel : public MyPanel2 {
 public:
  explicit GiftEquipSelectPanel(const Ref<PackChItemPackage::ItemPackage>& info);
  static Ref<GiftEquipSelectPanel> ShowPanel(const Ref<PackChItemPackage::ItemPackage>& info);

  const Ref<PackChItemPackage::ItemPackage> baginfo;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void Select();
  /// From the confirmation back to the choice.
  void Back();
  void AddTen();
  void TakeTen();
  void Use();
  /// Tapping the chosen item opens its tip and keeps it chosen.
  void OnPreChange(const std::string& id) override;
  void updateview();
  Ref<ItemBoxInfo> Chosen() const;
  void FillChoice(Weak<SceneObject> cell, Ref<ItemBoxInfo> info);

  Ref<ItemBoxInfo> m_selectItem;
  bool m_showFinal = false;
  SharedArray<Ref<ItemBoxInfo>> m_canselectitems;
  Weak<ToggleGroup> m_selectGroup;
  Node<NumberInput> m_input_go{this, "input_bar"};
};

}  // namespace dravik
