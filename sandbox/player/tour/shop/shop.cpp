// The windows of the shop: the shop window from the bottom bar on its market, an entry's amount window, the resource
// purchase and the energy tip from the money bar, the exchange shop from its icon, the seed shop from the summon
// hall, the plus card's offer from the sweep short of tickets, and, once the plus card is paid, its levels; the reward
// addition from its top-right icon.

#include "core/module/plugin_mm.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/shop/addition_award_panel.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/exchange/exchange_shop_panel.h"
#include "features/shop/exchange/seed_shop_panel.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/shop/shop_buy_coin_panel.h"
#include "features/shop/shop_item_tip_panel.h"
#include "features/shop/shop_panel.h"
#include "features/shop/vit_tip_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

/// Two quick taps on one button are one.
constexpr double kTapWait = 0.5;
constexpr int kMostTickets = 40;

Ref<ShopPanel> OpenMarket(ClientDriver& driver) {
  driver.Tap("shop");
  const auto shop = driver.WaitForPanel<ShopPanel>();
  driver.Tap("menulist/menu_shop");
  driver.WaitForNode("shopitem_1_4");
  return shop;
}

}  // namespace

// The reward addition that the login announces, from its top-right icon.
TOUR_STEP(AdditionAwardPanel) {
  driver.Tap("addition_award");
  return driver.WaitForPanel<AdditionAwardPanel>();
}

TOUR_STEP(ShopPanel) { return OpenMarket(driver); }

// The summon scrolls at a growing price, ten of them for sale.
TOUR_STEP(ShopItemTipPanel) {
  OpenMarket(driver);
  driver.Tap("shopitem_1_4");
  return driver.WaitForPanel<ShopItemTipPanel>();
}

// A fresh account's silver is below its store's capacity, so its plus sells silver.
TOUR_STEP(ShopBuyCoinPanel) {
  driver.Tap("silver_item");
  return driver.WaitForPanel<ShopBuyCoinPanel>();
}

TOUR_STEP(VitTipPanel) {
  driver.Tap("energy_item");
  return driver.WaitForPanel<VitTipPanel>();
}

TOUR_STEP(ExchangeShopPanel) {
  driver.Tap("exchange_shop");
  return driver.WaitForPanel<ExchangeShopPanel>();
}

TOUR_STEP(SeedShopPanel) {
  Roads::OpenSummonHall(driver);
  driver.Tap("btn_seed_shop");
  return driver.WaitForPanel<SeedShopPanel>();
}

// The sweep of the passed first stage, one more than the tickets held: the plus card offers more.
TOUR_STEP(MonthTip2Panel) {
  Roads::OpenFirstStageAgain(driver);
  driver.Tap("btn_sweep");
  const auto sweep = driver.WaitForPanel<TollgateAutoFightPanel>();
  for (int taps = 0; taps < kMostTickets && !UIManager::FindPanel<MonthTip2Panel>(); ++taps) {
    driver.Tap(sweep->FindChild("btn_add"));
    ClientDriver::RunFor(kTapWait);
  }
  return driver.WaitForPanel<MonthTip2Panel>();
}

// The month-card page, on which a fresh account buys the plus card; then its level icon.
TOUR_STEP(MonthTipPanel) {
  driver.Tap("shop");
  const auto shop = driver.WaitForPanel<ShopPanel>();
  driver.Tap("menulist/menu_yueka");
  driver.Tap(shop->FindChild("yueka_item_plus/btn_get"));
  ClientDriver::WaitUntil("the plus card", [] { return PluginMM::charge->model->isPlusCardValid(); });
  driver.Tap(shop->FindChild("yueka_item_plus/icon_months"));
  return driver.WaitForPanel<MonthTipPanel>();
}

}  // namespace dravik::sandbox
