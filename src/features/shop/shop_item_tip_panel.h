#pragma once

#include "features/shop/shop_control.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class NumberInput;

/// How many units of a shop entry to buy, and their price together.
class ShopItemTipPanel : public MyPanel2 {
 public:
  ShopItemTipPanel(Ref<entity::ShopEquipBasic> info, ShopModel::BuyAction buyclick);

  Ref<entity::ShopEquipBasic> shopinfo;
  /// When none, the window buys itself.
  ShopModel::BuyAction buyClick;

 private:
  void OnRefresh() override;
  void AddTen();
  void TakeTen();
  void Buy();
  void OnChange(const std::string& id) override;
  void UpdateNumber();

  bool _counted = false;
  Node<NumberInput> input_go{this, "input_bar"};
  Node<SceneObject> m_addtenbtn{this, "btn_addten"};
  Node<SceneObject> m_deltenbtn{this, "btn_delten"};
  Node<SceneObject> _buy{this, "btn_buy"};
  Node<SceneObject> _name{this, "name"};
};

}  // namespace dravik
