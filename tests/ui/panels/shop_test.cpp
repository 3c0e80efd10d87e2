/*
 * Opens the coin purchase panel, once for silver and once for iron, over the same sample
 * capacities and hourly yields, which SampleStores puts in the models before ShowPanel runs.
 */
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/shop/shop_buy_coin_panel.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

void SampleStores() {
  const auto role = New<entity::Character>();
  role->max_silver = 3001;
  role->max_iron = 50000;
  // The new role replaces the old one whole, while the city model below is changed in place.
  PluginMM::character->model->Character = role;
  PluginMM::mainCity->model->SilverEachHour = 1200;
  PluginMM::mainCity->model->IronEachHour = 300;
}

/// A silver capacity of 3001 sells 1500 silver for 3 diamonds.
PANEL_ROW(ShopBuyCoinPanel) {
  SampleStores();
  return ShopBuyCoinPanel::ShowPanel(ShopBuyCoinPanel::COIN_TYPE);
}

PANEL_ROW(ShopBuyCoinPanel_Iron) {
  SampleStores();
  return ShopBuyCoinPanel::ShowPanel(ShopBuyCoinPanel::IRON_TYPE);
}

}  // namespace
}  // namespace dravik
