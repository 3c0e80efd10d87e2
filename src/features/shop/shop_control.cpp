/*
 * Ties unlockable features to the shop's pages and opens the shop's windows. At app start it
 * registers a destination for each feature and creates the shop window, which later calls show
 * again on the page they choose.
 */
#include "features/shop/shop_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/shop/exchange/seed_shop_panel.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/shop/shop_item_tip_panel.h"
#include "features/shop/shop_panel.h"
#include "resource/managers/performance_manager.h"
#include "util/time/time_utils.h"

namespace dravik {

void ShopControl::OnAppInit() {
  using namespace OpenFuncDefs;
  // The action holds only a view of the name, so the text behind it must outlive the registration.
  const auto page = [this](std::string_view name) {
    return Action<int32_t>(this, [this, name](int32_t) { showShop(name); });
  };
  auto& unlock = *PluginMM::funopen;
  unlock.AddDestination(ID_SHOP_BASIC, page(ShopPanel::SHOP));
  unlock.AddDestination(ID_SHOP_RAND, page(ShopPanel::SHOP));
  unlock.AddDestination(ID_SHOP_VOUCHER, page(ShopPanel::CHARGE));
  unlock.AddDestination(ID_SHOP_GIFT, page(ShopPanel::GIFT));
  unlock.AddDestination(ID_MONTHCARD, page(ShopPanel::MONTH));
  unlock.AddDestination(ID_SEED_SHOP, Action<int32_t>(Unowned([](int32_t) { SeedShopPanel::ShowPanel(); })));
  PerformanceManager::AddFullScreenPanel({this, &ShopControl::IsShopPanelVisabel});
  // Made now, not at its first showing: the bottom bar's dot follows the dots of the window's tabs, which reach only
  // a window that exists.
  KeptOne<ShopPanel>();
}

void ShopControl::showShop(std::string_view selectpage) {
  // The window takes its page from this static, so it is set before showing.
  ShopPanel::selectID = selectpage;
  ShowOne<ShopPanel>();
}

void ShopControl::showMonthTip() { ShowNew<MonthTipPanel>(); }

bool ShopControl::IsShopPanelVisabel() const {
  const Ref<ShopPanel> shown = FindOne<ShopPanel>();
  // The window exists from app start, so finding it does not mean that it is on screen.
  return shown && shown->Visible();
}

void ShopControl::showShopItemTips(const Ref<entity::ShopEquipBasic>& info, ShopModel::BuyAction buyclick) {
  // The key is the same for all entries, so a tap on a second entry within the second is dropped
  // too.
  if (!TimeUtils::CheckFreq("shopitemtips", 1000)) return;
  ShowNew<ShopItemTipPanel>(info, std::move(buyclick));
}

}  // namespace dravik
