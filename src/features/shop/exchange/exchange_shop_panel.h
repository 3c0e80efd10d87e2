#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
struct ExchangeShopConfig;
struct ShopInfo;
namespace entity {
struct ShopEquipBasic;
}

/// The entries of the open exchange group, with the time left.
class ExchangeShopLogic : public UILogic {
 public:
  ExchangeShopLogic();

  Ref<ExchangeShopConfig> shopconfig;
  Ref<ShopInfo> m_shopinfo;

 private:
  void OnInit() override;
  void OnRefresh() override;
  /// Buys the tapped offer after its confirm; one for the plus card's holders only leads the others to the card.
  void Choose(const Ref<entity::ShopEquipBasic>& info);

  Weak<List> m_limitList;
};

/// The exchange shop of one open group, from the main screen's icon.
class ExchangeShopPanel : public MyPanel2 {
 public:
  explicit ExchangeShopPanel(Ref<ExchangeShopConfig> groupinfo);

  /// A new window for the open group; nothing while none is open.
  static Ref<ExchangeShopPanel> ShowPanel();

  Ref<ExchangeShopConfig> m_groupconfig;
  Ref<ExchangeShopLogic> _exchange;
  Ref<MoneyBarLogic> _moneybar;

 private:
  void OnRefresh() override;

  Node<List> m_menuList{this, "menulist"};
};

}  // namespace dravik
