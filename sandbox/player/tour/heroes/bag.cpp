// The bag window from the bottom bar, an item's tip, and the upgrade and the exchange of pieces, which change the
// fresh account's bag: the upgrade feeds five plain swords, and the exchange gives three helms and boots. A chosen
// crate asks which item it gives, and lists what it gave; ten of ten fragments show the piece they forge, and four of
// ten where to find more.

#include "features/bag/daoju_tips_panel.h"
#include "features/bag/gift_panels.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_panel.h"
#include "features/equip/equip_exchange.h"
#include "features/equip/equip_select_panel.h"
#include "features/equip/equip_tip_panel.h"
#include "features/equip/equip_upgrade_panel.h"
#include "features/equip/item_get_panel.h"
#include "sandbox/player/tour/tour.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

/// Items of the fresh account's bag.
constexpr int32_t kChosenFruitCrate = 21010501;
constexpr int32_t kForgeableFragments = 23010101;
constexpr int32_t kTooFewFragments = 23010301;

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

/// Taps the tab, and the sub-tab if one is named, and then the item's cell in the grid.
void TapItem(ClientDriver& driver, std::string_view tab, std::string_view sub_tab, int32_t equip_id) {
  const Ref<PackagePanel> bag = OpenBag(driver);
  driver.Tap(tab);
  if (!sub_tab.empty()) driver.Tap(sub_tab);
  const auto cell = [&]() -> Weak<SceneObject> {
    for (const Weak<LightItem>& item : bag->FindChild<LightList>("item_list")->ItemList()) {
      const auto data = item->data().As<PackagePanel::Cell>();
      if (data && data->entry->equip_id == equip_id) return item->sceneObject();
    }
    return nullptr;
  };
  ClientDriver::WaitUntil(Format("the cell of item {0}", equip_id), [&] { return cell() != nullptr; });
  driver.Tap(cell());
}

Ref<GiftEquipSelectPanel> OpenCrate(ClientDriver& driver) {
  TapItem(driver, "tag_props", "subtag_equip2", kChosenFruitCrate);
  return driver.WaitForPanel<GiftEquipSelectPanel>();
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
  const Ref<EquipUpgradePanel> upgrade = OpenUpgrade(driver);
  driver.Tap("btn_add_all");
  // The town's selected building has a button of that name too.
  driver.Tap(upgrade->FindChild("btn_upgrade"));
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

TOUR_STEP(GiftEquipSelectPanel) { return OpenCrate(driver); }

TOUR_STEP(GiftEquipListPanel) {
  const Ref<GiftEquipSelectPanel> crate = OpenCrate(driver);
  driver.Tap(crate->FindChild<List>("select_box/itemlist")->GetItem(0));
  driver.Tap("btn_select");
  driver.Tap("btn_ok");
  return driver.WaitForPanel<GiftEquipListPanel>();
}

TOUR_STEP(EquipChipTip) {
  TapItem(driver, "tag_fragment", "", kForgeableFragments);
  return driver.WaitForPanel<EquipTipPanel>();
}

TOUR_STEP(ItemGetPanel) {
  TapItem(driver, "tag_fragment", "", kTooFewFragments);
  return driver.WaitForPanel<ItemGetPanel>();
}

}  // namespace dravik::sandbox
