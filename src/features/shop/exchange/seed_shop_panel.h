#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
namespace entity {
struct ShopEquipBasic;
}

/// The shop that sells for hero seeds: the fixed goods always, the limited goods in the sale period.
class SeedShopPanel : public MyPanel2 {
 public:
  SeedShopPanel();

  /// Hides a shown one at once and shows a new one.
  static Ref<SeedShopPanel> ShowPanel();
  /// The seed shop is open, in its sale period, and has limited goods.
  static bool haveRandItem();

  Ref<MoneyBarLogic> _moneybar;

 private:
  void OnShow() override;
  void OnRefresh() override;
  /// The tapped offer's tip with its buy, unless its hero is owned already.
  void Choose(const Ref<entity::ShopEquipBasic>& entry);
  static void UpdateItem(Weak<SceneObject> item, Ref<entity::ShopEquipBasic> entry);
  static void Buy(const Ref<entity::ShopEquipBasic>& entry, int);

  Node<SceneObject> _topbox{this, "topbox"};
  Node<List> m_limitList{this, "scroll/box/limit_list"};
  Node<List> m_baseList{this, "scroll/box/base_list"};
};

}  // namespace dravik
