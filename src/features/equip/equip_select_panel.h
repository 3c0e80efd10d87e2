#pragma once

#include "data/entity/item.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Picks up to five pieces to feed into a piece. It starts from the caller's choice, sorts the caller's candidates in
/// place, and hands its own list back on confirmation; it sends nothing.
class EquipSelectPanel : public MyPanel2 {
 public:
  using SelectOk = Action<Array<Ref<entity::ChEquip>>>;

  /// The chosen pieces are copied; the candidates are the caller's own list.
  EquipSelectPanel(Array<Ref<entity::ChEquip>> selectlist, SharedArray<Ref<entity::ChEquip>> canselectlist,
                   SelectOk OnSelectOk);
  /// Hides a shown one first.
  static Ref<EquipSelectPanel> ShowPanel(const Array<Ref<entity::ChEquip>>& selectlist,
                                         const SharedArray<Ref<entity::ChEquip>>& canselectlist, SelectOk OnSelectOk);

  const Array<Ref<entity::ChEquip>>& chosen() const { return selectlist; }

  const int32_t max_num = 5;
  const SharedArray<Ref<entity::ChEquip>> canSelectlist;

 private:
  /// The list allows several picks, none of its own: its tree is built anew each showing.
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;
  void Confirm();
  void updateview();
  void UpdateItems(Weak<SceneObject> item, Ref<entity::ChEquip> piece);

  Array<Ref<entity::ChEquip>> selectlist;
  const SelectOk OnSelectOk;
  Node<List> _list{this, "item_list"};
};

}  // namespace dravik
