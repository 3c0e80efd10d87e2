/*
 * Sells goods for seeds in two lists, a fixed one and a limited one that is drawn while its sale
 * period runs. Showing the panel requests both shop types, and the shop model's data update
 * redraws the lists. One static test decides whether the limited half and its countdown appear. A
 * tap opens the item's tip with the buy callback, which either sends the purchase or turns to the
 * item-get view for seeds.
 */
#include "features/shop/exchange/seed_shop_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/equip.h"
#include "data/entity/store/shop.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/equip/equip_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/shop/exchange/exchange_shop_config.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace ShopDefs;

ShopModel& Shops() { return *PluginMM::shop->model; }

/// A hero item whose hero the player has.
bool OwnedHero(const Ref<entity::ShopEquipBasic>& entry) {
  // The kind is tested first, so function_value1 is taken as a hero id for hero items alone.
  const Ref<entity::EquipBase> row = entry->baseinfo();
  return ItemUtils::IsHero(row) && PluginMM::hero->model->HasHeroByheroid(row->function_value1);
}

}  // namespace

SeedShopPanel::SeedShopPanel() : MyPanel2(Dialog("seed_shop", {.closes_on = {CompId::OUTSIDE}})) {
  RefreshOn(Shops().OnDataUpdate);
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(static_cast<int32_t>(MoneyMask::Seed));
  ClickOnData(&SeedShopPanel::Choose);
}

Ref<SeedShopPanel> SeedShopPanel::ShowPanel() {
  UIManager::HidePanel<SeedShopPanel>();
  return ShowNew<SeedShopPanel>();
}

// Uses no panel state, so it can be asked while no panel exists. Both ends of the period count as
// open: with a period from second 1000 to 2000, 1000 and 2000 pass and 2001 does not.
bool SeedShopPanel::haveRandItem() {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_SEED_SHOP)) return false;
  const Ref<ExchangeShopConfig> period = Shops().SeedShopConfig();
  if (!period) return false;
  const int64_t now = TimeUtils::GetServerTimeSec();
  if (now < TimeUtils::GetServerTimeSecByDateTime(period->starttime) ||
      now > TimeUtils::GetServerTimeSecByDateTime(period->endtime)) {
    return false;
  }
  return !Shops().GetShopInfo(SHOP_TYPE_RAND_SEED)->items->empty();
}

// OnRefresh draws whatever the model holds, so a drawing before the answer can still show the
// earlier lists.
void SeedShopPanel::OnShow() { Shops().SendReq(Array<int32_t>{SHOP_TYPE_BASIC_SEED, SHOP_TYPE_RAND_SEED}); }

void SeedShopPanel::OnRefresh() {
  const SharedArray<Ref<entity::ShopEquipBasic>> fixed = Shops().GetShopInfo(SHOP_TYPE_BASIC_SEED)->items;
  // This sorts the model's shared array in place. The filter comes after it, so the shown entries
  // are already in order.
  ShopUtils::SortByOrder(*fixed);
  const Array<Ref<entity::ShopEquipBasic>> shown = fixed->Where([](const auto& entry) { return entry->Canshow(); });
  SetActive("base_title", !shown.empty());
  if (!shown.empty()) m_baseList->UpdateItems(shown, &SeedShopPanel::UpdateItem);
  const Weak<SceneObject> timeout = mygui_ext::FindChild(_topbox.get(), "timeout");
  // The task has to stop along with the hiding, or a countdown started by an earlier drawing would
  // run on for a label nobody sees.
  if (!haveRandItem()) {
    mygui_ext::SetActive(timeout, false);
    StopTask("restock");
    SetActive("limit_title", false);
    return;
  }
  const SharedArray<Ref<entity::ShopEquipBasic>> limited = Shops().GetShopInfo(SHOP_TYPE_RAND_SEED)->items;
  ShopUtils::SortByOrder(*limited);
  m_limitList->UpdateItems(limited, &SeedShopPanel::UpdateItem);
  SetActive("limit_title", true);
  mygui_ext::SetActive(timeout, true);
  // The test above returns just a bool, so the period is fetched again here for its end time.
  if (const Ref<ExchangeShopConfig> period = Shops().SeedShopConfig()) {
    // Counts to the end of the sale period and names the limited type alone, as the fixed goods do
    // not depend on the period.
    StartTask("restock",
              ShopUtils::CountToRestock(mygui_ext::FindChild(timeout, "Text"),
                                        TimeUtils::GetServerTimeSecByDateTime(period->endtime),
                                        Countdown::InText("shop_tip13"), {SHOP_TYPE_RAND_SEED}, "updateseedshop"));
  }
}

// Serves both lists. The common drawing comes first, and the state of an owned hero is then laid
// over it.
void SeedShopPanel::UpdateItem(Weak<SceneObject> item, Ref<entity::ShopEquipBasic> entry) {
  ShopUtils::UpdateShopItem(item, entry);
  if (!ItemUtils::IsHero(entry->baseinfo())) return;
  const bool owned = OwnedHero(entry);
  rect_ext::SetGrayAll(item, owned, true, false);
  if (!owned) return;
  const Weak<SceneObject> gotflag = mygui_ext::FindChild(item, "gotflag");
  mygui_ext::SetText(gotflag, Lang::GetString("shop_tip12"));
  mygui_ext::SetActive(gotflag, true);
  // On an owned hero the flag stands alone, so this text is emptied as well as hidden.
  const Weak<SceneObject> limit = mygui_ext::FindChild(item, "text_xiangou");
  mygui_ext::SetText(limit, "");
  mygui_ext::SetActive(limit, false);
}

// The amount is ignored: the price is worked out for one piece and one is bought. At a price of
// 30, a player with 30 seeds sends the purchase, while one with 29 gets the item-get view and
// nothing is sent.
void SeedShopPanel::Buy(const Ref<entity::ShopEquipBasic>& entry, int /*amount*/) {
  const int32_t price = ShopUtils::getNeedMoney(*entry, 1);
  if (PluginMM::package->model->seed_num >= price) return Shops().SendBuyAndUse(entry, 1, 1, nullptr, price);
  PluginMM::equip->ShowItemGet(EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED);
}

void SeedShopPanel::Choose(const Ref<entity::ShopEquipBasic>& entry) {
  // The same test that greys the item stops its tap here, so the look and the behaviour have to
  // change together.
  if (OwnedHero(entry)) return;
  PluginMM::shop->showShopItemTips(entry, &SeedShopPanel::Buy);
}

}  // namespace dravik
