#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChargeLogic;
class FundLogic;
class GiftLogic;
class MoneyBarLogic;
class MonthCardLogic;
class ShopLogic;
class ToggleGroup;

/// The shop window: a tab for each page (the shop, the store's products, the gift packs, the month cards and the two
/// growth funds), each shown while its feature is open, and the money bar. Made once and kept for the whole run.
class ShopPanel : public MyPanel2 {
 public:
  static constexpr std::string_view SHOP = "menu_shop";
  static constexpr std::string_view CHARGE = "menu_charge";
  static constexpr std::string_view GIFT = "menu_gift";
  static constexpr std::string_view MONTH = "menu_yueka";
  static constexpr std::string_view FUND1 = "menu_fund1";
  static constexpr std::string_view FUND2 = "menu_fund2";

  ShopPanel();

  /// The page that the tabs select at the next showing, set by `ShopControl::showShop`.
  static inline std::string selectID = "menu_shop";
  /// Adds or removes the red dot of the tab.
  static void AddLeftFlags(std::string_view btn_id, bool add);

  Ref<ShopLogic> m_shop;
  Ref<ChargeLogic> m_charge;
  Ref<GiftLogic> _gift;
  Ref<MonthCardLogic> _month;
  Ref<FundLogic> _fundbase;
  Ref<FundLogic> _fund_development;
  Ref<MoneyBarLogic> _moneybar;

 private:
  void OnInitComp(const std::string& id) override;
  /// A dot inside the window puts one on the bottom bar's shop.
  void ModifyFlags(const FlagList& flags) override;

  Node<ToggleGroup> _tabs{this, "menulist"};
};

}  // namespace dravik
