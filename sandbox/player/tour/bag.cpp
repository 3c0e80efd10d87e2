// The bag window from the bottom bar, an item's tip, and the upgrade and the exchange of pieces, which change the
// fresh account's bag: the upgrade feeds five plain swords, and the exchange gives three helms and boots.

#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_panel.h"
#include "features/equip/equip_exchange.h"
#include "features/equip/equip_select_panel.h"
#include "features/equip/equip_upgrade_panel.h"
#include "sandbox/player/tour.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

Ref<PackagePanel> OpenBag(ClientDriver& driver) {
  driver.Tap("bag");
  return driver.WaitForPanel<PackagePanel>();
}

/// A sword of the first colour: the grid opens on that colour, a worn sword last and the second cell a plain one.
Ref<EquipUpgradePanel> OpenUpgrade(ClientDriver& driver) {
  OpenBag(driver);
  driver.Tap("item_list/item 1");
  return driver.WaitForPanel<EquipUpgradePanel>();
}

/// The first row, of grade A.
Ref<EquipExchangePanel> OpenExchange(ClientDriver& driver) {
  const Ref<PackagePanel> bag = OpenBag(driver);
  driver.Tap("tap_list/equip_exchange");
  driver.Tap(mygui_ext::FindChild(bag->FindChild<List>("scroll_rect/content")->GetItem(0), "btn_exchange"));
  return driver.WaitForPanel<EquipExchangePanel>();
}

}  // namespace

TOUR_STEP(PackagePanel) { return OpenBag(driver); }

TOUR_STEP(BagItemTip) {
  OpenBag(driver);
  driver.Tap("tag_props");
  driver.Tap("item_list/item 0");
  return driver.WaitForPanel<DaojuTipsPanel>();
}

TOUR_STEP(EquipUpgradePanel) { return OpenUpgrade(driver); }

TOUR_STEP(EquipSelectPanel) {
  OpenUpgrade(driver);
  driver.Tap("additem1");
  return driver.WaitForPanel<EquipSelectPanel>();
}

TOUR_STEP(EquipUpgradeResPanel) {
  OpenUpgrade(driver);
  driver.Tap("btn_add_all");
  driver.Tap("btn_upgrade");
  return driver.WaitForPanel<EquipUpgradeResPanel>();
}

TOUR_STEP(EquipExchangePanel) { return OpenExchange(driver); }

TOUR_STEP(EquipExchangeResultPanel) {
  const Ref<EquipExchangePanel> exchange = OpenExchange(driver);
  const Weak<List> pieces = exchange->FindChild<List>("scroll_rect_equip/list");
  for (int i = 0; i < 3; ++i) driver.Tap(pieces->GetItem(i));
  // The bag's rows below have buttons of that name.
  driver.Tap(exchange->FindChild("btn_exchange"));
  return driver.WaitForPanel<EquipExchangeResultPanel>();
}

}  // namespace dravik::sandbox
