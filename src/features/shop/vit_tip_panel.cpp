/*
 * Shows the player's energy with countdowns to the next point and to the full bar, and offers to
 * use or buy the large potion. Shop, character, bag and recovery events all lead to updateview,
 * which fetches the entry, the stack and the item row again and starts or stops the countdown
 * task. That task ends by asking for one more redraw. Both buttons go through the shop model's
 * SendBuyAndUse, with 0 units bought for a plain use.
 */
#include "features/shop/vit_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/store/shop.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/recovery_messages.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/rect_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// The sort_id by which NextPoint picks the energy entry from the recovery list.
constexpr int32_t kEnergy = 1;
/// Purchases of the day that the tip counts down.
constexpr int32_t kDailyBuys = 2;

CharacterModel& Roles() { return *PluginMM::character->model; }

}  // namespace

VitTipPanel::VitTipPanel() : MyPanel2(Dialog("tili_recover_tips", {.closes_on = {CompId::OUTSIDE}})) {
  // Heard for the window's whole life; a redraw while hidden does nothing.
  RefreshOn(PluginMM::shop->model->OnDataUpdate);
  RefreshOn(Roles().EventCharacterUpdate);
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate);
  RefreshOn(Roles().EventOnRecovery);
  ClickOn("btn_use_item", &VitTipPanel::UseItem);
  ClickOn("btn_buy", &VitTipPanel::BuyAndUse);
}

Ref<VitTipPanel> VitTipPanel::ShowPanel() {
  // A window already open is hidden first, so that a new one is shown each time.
  UIManager::HidePanel<VitTipPanel>();
  return ShowNew<VitTipPanel>();
}

Optional<int32_t> VitTipPanel::NextPoint() {
  if (!Roles().Recoverylist) return {};
  const auto energy = Roles().Recoverylist->Find([](const auto& r) { return r->sort_id == kEnergy; });
  if (!energy) return {};
  // Seconds until the next point, negative once it has passed. No value means that the list or its
  // energy entry is absent.
  return energy->tm - TimeUtils::GetGameTimeSec();
}

void VitTipPanel::updateview() {
  // Looked up at every redraw, because a stock answer replaces the fixed shop's entries and a kept
  // one would show old counts.
  m_big_vit_shopinfo = PluginMM::shop->model->GetShopItemInfoById(1, 1);
  m_big_vit_item = PluginMM::package->model->GetItemByEquipid(kBigPotion);
  m_big_vit_equip = DB::EquipBaseDic[kBigPotion];
  // The three members are set before this return, so the buttons work even without recovery data.
  if (!Roles().Recoverylist) return;
  const Ref<entity::Character>& role = Roles().Character;
  const Optional<int32_t> next = NextPoint();
  SetText("item1/Text", Format("#577{0}", role->vit));
  // A wait of exactly 0 still counts; a full bar or a passed time hides both lines.
  const bool counting = next && *next >= 0 && role->vit < role->max_vit;
  SetActive("item2", counting);
  SetActive("item3", counting);
  if (counting) {
    // The full time adds one recovery period for each point after the next. With 97 of 100, the
    // next point in 60 s and a period of 300 s, it is full in 60 + 2 * 300 = 660 s.
    const int64_t now = TimeUtils::GetGameTimeSec();
    StartTask("countdown",
              CountToNextPoint(now + *next,
                               now + *next + int64_t{role->max_vit - role->vit - 1} * Roles().vit_recover_time()));
  } else {
    // Otherwise a countdown from an earlier redraw would go on writing into the hidden lines.
    StopTask("countdown");
  }
  const int64_t count = PluginMM::package->model->GetEquipNumberByID(kBigPotion);
  if (m_big_vit_equip) SetRawImage("btn_use_item/icon", AtlasNameUtils::GetItemIcon(m_big_vit_equip));
  SetText("btn_use_item/tips", Lang::GetString("moneybar_tip15", count > 0 ? "gold8" : "red2", count));
  rect_ext::SetButtonGray(_use.get(), count <= 0);
  if (!m_big_vit_shopinfo) return;
  // The hint counts down from kDailyBuys, while the button's grey state follows the entry's own
  // limit through CanBuy.
  const int32_t left = kDailyBuys - m_big_vit_shopinfo->have_buy_num;
  SetActive("btn_buy/tips", left > 0);
  if (left > 0) SetText("btn_buy/tips", Lang::GetString("moneybar_tip16", "gold8", left));
  SetText("btn_buy/Text", Lang::GetString("moneybar_tip17", m_big_vit_equip ? m_big_vit_equip->function_value1 : 0));
  rect_ext::SetButtonGray(_buy.get(), !ShopUtils::CanBuy(*m_big_vit_shopinfo));
}

Routine VitTipPanel::CountToNextPoint(int64_t next_sec, int64_t full_sec) {
  const auto write = [](std::string& out, int64_t seconds) {
    out.clear();
    if (seconds > 0) out = "#634" + LangUtils::GetTimeStr(seconds);
  };
  // Both countdowns read the game clock, on which NextPoint is based too; another clock would
  // shift the times shown.
  Countdown next(FindChild("item2/Text"), next_sec, write, &TimeUtils::GetGameTimeSec);
  Countdown full(FindChild("item3/Text"), full_sec, write, &TimeUtils::GetGameTimeSec);
  // The next point is never later than the full bar, so its countdown alone decides when the loop
  // ends.
  while (next.Update() > 0) {
    full.Update();
    co_yield Countdown::kStepMs;
  }
  mygui_ext::SetText(FindChild("item3/Text"), "");
  // Past the point, a redraw hides both until the server's new recovery time redraws the window again.
  while (next.Update() >= 0) co_yield Countdown::kStepMs;
  // Updateview may stop or restart the countdown task, which is this very routine, so it is queued
  // and not called from here.
  DelayCall("updateview", {this, &VitTipPanel::updateview});
}

// Using a potion of the bag buys nothing, so it wants only the stack: without the shop's entry the buy button alone
// stays inert.
void VitTipPanel::UseItem() {
  // The entry may be null because SendBuyAndUse does not read it when buying 0.
  if (m_big_vit_item) PluginMM::shop->model->SendBuyAndUse(m_big_vit_shopinfo, 0, 1, m_big_vit_item, 0);
}

void VitTipPanel::BuyAndUse() {
  if (!m_big_vit_shopinfo) return;
  const int32_t energy = m_big_vit_equip ? m_big_vit_equip->function_value1 : 0;
  CommonMessagePanel::ShowYesNo("",
                                Lang::GetString("moneybar_tip18", ShopUtils::GetPriceStr(*m_big_vit_shopinfo), energy),
                                Unowned([entry = m_big_vit_shopinfo, bag = m_big_vit_item] {
    // Entry and stack are captured at the click, as a redraw may change the members while the
    // question is open. The total is worked out on confirming, and without a stack the bag fields
    // stay unset.
    PluginMM::shop->model->SendBuyAndUse(entry, 1, 1, bag, ShopUtils::getNeedMoney(*entry, 1));
  }));
}

}  // namespace dravik
