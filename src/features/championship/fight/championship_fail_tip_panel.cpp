/*
 * Draws the used defeats, the ticket price and the advert button from the defeat counter and the
 * shop entry each time it refreshes. The buttons only start something and leave the counter alone.
 * An advert's effect comes back through RecvAdReset, which closes the panel, while Buy closes it
 * as soon as its question is shown.
 */
#include "features/championship/fight/championship_fail_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "data/defs/character_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/store/shop.h"
#include "features/main_city/main_city_control.h"
#include "features/role/counter_model.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "startup/ads/ads_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kDefeats = CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL;
constexpr int32_t kTicket = EquipDefs::FUNCTION_EQUIP_ID_CHAMPION_SHIP_TICKET;

Ref<entity::ShopEquipBasic> TicketEntry() {
  return PluginMM::shop->model->GetShopItemInfo(kTicket, ShopDefs::SHOP_TYPE_BASIC);
}

}  // namespace

ChampionshipFailTipPanel::ChampionshipFailTipPanel()
    : MyPanel2({.tree = "championships_defeat_tips", .background = BackgroundMode::SolidColor}) {
  RefreshOn(PluginMM::conter->model->RecvAdReset, &ChampionshipFailTipPanel::HandleAdsReset);
  ClickOn("btn_moshi", &ChampionshipFailTipPanel::Buy);
  ClickOn("btn_ads", [] { PluginMM::mainCity->PlayAds(AdsViewType::jingbiao_time); });
}

void ChampionshipFailTipPanel::OnRefresh() {
  const auto defeats = PluginMM::conter->GetCounter(kDefeats);
  if (!defeats) return Log::LogError("counter null");
  Array<bool> used;
  // One mark for each allowed defeat, lit while the index is below the used count: with 3 allowed
  // and 2 used the list is true, true, false.
  for (int32_t index = 0; index < defeats->now_storeup_count; ++index) used.push_back(index < defeats->count);
  _defeats->UpdateItems(used, [](Weak<SceneObject> item, bool mark) { mygui_ext::SetActive(item, "pic", mark); });
  const bool ads = PluginMM::mainCity->CanPlayAds(AdsViewType::jingbiao_time);
  // The tip stands in for the advert button, so exactly one of the two is active.
  SetActive("tip", !ads);
  SetActive("btns/btn_ads", ads);
  if (const auto entry = TicketEntry()) SetText("btns/btn_moshi/price", ShopUtils::GetPriceStr(*entry));
}

void ChampionshipFailTipPanel::HandleAdsReset(int32_t base_id) {
  if (base_id == kDefeats) PlayHide();
}

/// One ticket bought and used at once, after the player agrees to its price.
void ChampionshipFailTipPanel::Buy() {
  const Ref<entity::ShopEquipBasic> entry = TicketEntry();
  if (!entry) return Log::LogError("championship_ticket not exist");
  const int32_t price = ShopUtils::getNeedMoney(*entry, 1);
  // The callback holds the entry and the price rather than this panel, so a late yes still buys at
  // the price that was shown.
  CommonMessagePanel::ShowYesNo("", Lang::GetString("championship_fail_buycnt", price),
                                [entry, price] { PluginMM::shop->model->SendBuyAndUse(entry, 1, 1, nullptr, price); });
  PlayHide();
}

}  // namespace dravik
