// The windows of the shop: the shop window from the bottom bar on its market, an entry's amount window, the resource
// purchase and the energy tip from the money bar, the exchange shop from its icon and the seed shop from the summon
// hall.

#include "features/shop/exchange_shop_panel.h"
#include "features/shop/seed_shop_panel.h"
#include "features/shop/shop_buy_coin_panel.h"
#include "features/shop/shop_item_tip_panel.h"
#include "features/shop/shop_panel.h"
#include "features/shop/vit_tip_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {
namespace {

/// The summon hall ignores taps for half a second after it shows.
constexpr double kHallWait = 0.6;

Ref<ShopPanel> OpenMarket(ClientDriver& driver) {
  driver.Tap("shop");
  const auto shop = driver.WaitForPanel<ShopPanel>();
  driver.Tap("menulist/menu_shop");
  driver.WaitForNode("shopitem_1_4");
  return shop;
}

}  // namespace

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
  driver.Tap("summon");
  driver.WaitForPanel<HeroSummonListPanel>();
  ClientDriver::RunFor(kHallWait);
  driver.Tap("btn_seed_shop");
  return driver.WaitForPanel<SeedShopPanel>();
}

}  // namespace dravik::sandbox
