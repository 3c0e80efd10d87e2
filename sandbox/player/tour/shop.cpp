// The windows of the shop: the resource purchase from the main screen's money bar.

#include "features/shop/shop_buy_coin_panel.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {

// A fresh account's silver is below its store's capacity, so its plus sells silver.
TOUR_STEP(ShopBuyCoinPanel) {
  driver.Tap("silver_item");
  return driver.WaitForPanel<ShopBuyCoinPanel>();
}

}  // namespace dravik::sandbox
