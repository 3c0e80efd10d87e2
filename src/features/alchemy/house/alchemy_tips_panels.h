#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
namespace entity {
struct BuildingsLianJinHouse;
struct EquipItem;
}  // namespace entity
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// A recipe's product and the price of one unit.
class AlchemyTipsPanel : public MyPanel2 {
 public:
  AlchemyTipsPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                   const Ref<entity::BuildingsLianJinHouse>& data);

  static Ref<AlchemyTipsPanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                         const Ref<entity::BuildingsLianJinHouse>& data);

  const Ref<entity::BuildingsLianJinHouse> data;
  const Ref<PackBuildings::BuildingsPositionDetail> alchemy_info;

 private:
  void OnRefresh() override { UpdateUI(); }
  void UpdateUI();
  void UpdateEquips(Weak<SceneObject> item, Ref<entity::EquipItem> data);

  Node<SceneObject> _box{this, "topbox/itembox2x"};
  Node<List> _price{this, "item_info/scroll_rect_item/item_group"};
};

/// A result of the alchemy house: a research claimed, or the items collected.
class AlchemyMessagePanel : public MyPanel2 {
 public:
  static constexpr int32_t kResearch = 0;
  static constexpr int32_t kCrafted = 1;

  AlchemyMessagePanel(int32_t equip_id, int32_t type, int32_t num);

  static Ref<AlchemyMessagePanel> ShowPanel(int32_t equip_id, int32_t type, int32_t num);

  const int32_t equip_id;
  const int32_t type;
  const int32_t num;

 private:
  /// The effect of the result.
  void OnShow() override;
  /// The result's item and text.
  void OnRefresh() override;

  Node<SceneObject> _item{this, "item"};
};

/// What an order needs beside what the player holds, when a material is missing.
class AlchemyMaterialShortPanel : public MyPanel2 {
 public:
  AlchemyMaterialShortPanel(const Array<Ref<entity::EquipItem>>& equipItems, const Action<>& callback);

  /// `callback` runs as the panel closes, however it closes.
  static Ref<AlchemyMaterialShortPanel> ShowPanel(const Array<Ref<entity::EquipItem>>& equipItems,
                                                  const Action<>& callback);

  const Action<> callback;
  const Array<Ref<entity::EquipItem>> equipItems;

 private:
  void OnRefresh() override;
  void OnHide() override;
  void UpdateEquip(Weak<SceneObject> go, Ref<entity::EquipItem> data);

  Node<List> _list{this, "rewards/list"};
};

}  // namespace dravik
