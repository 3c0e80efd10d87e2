#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik::PackChItemPackage {
struct ItemPackage;
}  // namespace dravik::PackChItemPackage
namespace dravik::entity {
struct EquipBase;
}  // namespace dravik::entity

namespace dravik {

namespace entity {
struct ShopEquipBasic;
}

/// The player's energy, the time to the next point and to full, and the large potion used from the bag or bought and
/// used at once.
class VitTipPanel : public MyPanel2 {
 public:
  static constexpr int32_t kBigPotion = 21011504;

  VitTipPanel();

  /// Hides a shown one at once, and shows a new one.
  static Ref<VitTipPanel> ShowPanel();

  Ref<entity::ShopEquipBasic> m_big_vit_shopinfo;
  Ref<PackChItemPackage::ItemPackage> m_big_vit_item;
  Ref<entity::EquipBase> m_big_vit_equip;

 private:
  void OnRefresh() override { updateview(); }
  void UseItem();
  void BuyAndUse();
  void updateview();
  /// Seconds to the next point; none without the energy's recovery.
  static Optional<int32_t> NextPoint();
  /// The next point's and full energy's times by the game's clock, and a redraw once the next point is due.
  Routine CountToNextPoint(int64_t next_sec, int64_t full_sec);

  Node<SceneObject> _use{this, "btn_use_item"};
  Node<SceneObject> _buy{this, "btn_buy"};
};

}  // namespace dravik
