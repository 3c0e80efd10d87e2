/*
 * Draws the shop's charge page and starts its purchases. The constructor ties the page to the
 * events for products, month cards, gifts, the pass and store prices, and OnRefresh then redraws
 * the ten-purchase pack and the list of products that IsShown lets through. Drawing attaches the
 * row or gift to the nodes as data, and the click handlers read it back with SenderData, so a
 * handler acts on what was last drawn there. Month cards take one more step, UpdateMonthInfo,
 * which works out the gold to advertise.
 */
#include "features/shop/charge/charge_logic.h"

#include <cmath>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/shop.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/gift/gift_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/shop_control.h"
#include "features/task/season/lantu_control.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/effects/vertex_effects.h"
#include "ui/widgets/list/list.h"
#include "util/collections/hashtable_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace VoucherMallDefs;

/// The pack whose tenth purchase earns a reward of its own.
constexpr int kTotalGift = 155;
// One threshold for the progress bar, the claim and the question before a further purchase, so the
// three stay in step.
constexpr int kTotalTimes = 10;
constexpr int32_t kTotalRewardEffect = 404383;
constexpr Color kGoldName{1, 0.9911F, 0.6273F, 1};
constexpr Color kWhiteName{1, 1, 1, 1};

ChargeModel& Charge() { return *PluginMM::charge->model; }

bool IsPassBought() { return PluginMM::lantu->IsVisionBuy(); }

// Every sort other than the plus card yields the normal card, so call it for the month-card sorts
// only. The result is null until the server has sent that card.
const Ref<PackMonthCard::month_card_info>& CardOf(int sort_id) {
  return sort_id == VOUCHER_MALL_SORT_MONTH_CARD_PLUS ? Charge().month_plusinfo : Charge().month_normalinfo;
}

}  // namespace

ChargeLogic::ChargeLogic() {
  RefreshOn(Charge().OndataUpdate);
  RefreshOn(Charge().OnMonthUpdate);
  RefreshOn(PluginMM::gift->model->OnGiftUpdate);
  RefreshOn(PluginMM::lantu->model->OnRecvLantuInfo);
  // Kept over a hiding, as the other causes are: a price that the store sends after the tab was once hidden would
  // otherwise never reach it.
  RefreshOn(Charge().OnGoogleBillUpdate);
  ClickOn("btn_recharge", &ChargeLogic::Buy);
  ClickOn("jiaobiao3", [] { PluginMM::shop->showMonthTip(); });
  ClickOn("btn_total_reward", &ChargeLogic::ClickTotalReward);
  ClickOn("btn_total_reward_pay", &ChargeLogic::ClickTotalPay);
}

int ChargeLogic::BonusPercent(int bonus_gold, int get_gold) {
  // Dividing by zero would give an infinity or NaN, whose conversion to int is undefined.
  if (get_gold == 0) return 0;
  const float percent = static_cast<float>(bonus_gold) / static_cast<float>(get_gold) * 100.0F;
  // With the default rounding mode a half goes to the even neighbour: 1 of 8 is 12.5 and gives 12,
  // 3 of 8 is 37.5 and gives 38.
  return static_cast<int>(std::nearbyint(percent));
}

bool ChargeLogic::IsShown(const entity::VoucherMallBase& row) {
  if (row.is_show == 0) return false;
  switch (row.sort_id) {
    case VOUCHER_MALL_SORT_NORMAL: return true;
    // The normal card leaves the page while it is held. A card not yet received counts as not for
    // sale, so the page does not offer one whose state is unknown.
    case VOUCHER_MALL_SORT_MONTH_CARD_NORMAL: {
      const auto& card = Charge().month_normalinfo;
      return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_MONTHCARD) && card && !card->haveCard;
    }
    // Unlike the normal card, a held plus card comes back once can_xufei allows its renewal.
    case VOUCHER_MALL_SORT_MONTH_CARD_PLUS: {
      const auto& card = Charge().month_plusinfo;
      return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_MONTHCARD) && card &&
             (!card->haveCard || card->can_xufei());
    }
    // The pass is sold once, so it drops out as soon as it is bought.
    case VOUCHER_MALL_SORT_LANTU: return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_LANTU) && !IsPassBought();
    default: return false;
  }
}

void ChargeLogic::OnInit() { m_itemlist = FindChild<List>("itemlist"); }

// IsShown hides both month cards until their state is known, so showing the page asks for it.
void ChargeLogic::OnShow() { Charge().SendGetMonthInfo(); }

void ChargeLogic::OnRefresh() {
  const Ref<entity::GiftBase> gift = PluginMM::gift->model->GetGiftInfo(kTotalGift);
  SetActive("rechagre_site", gift != nullptr);
  if (gift) UpdateTotalSite(gift);
  // The filter runs again on each refresh, so a card just bought or a pass just unlocked changes
  // which products are listed, not only how they look.
  m_itemlist->UpdateItems(DB::VoucherMallBaseList.Where([](const auto& row) { return IsShown(*row); }),
                          {this, &ChargeLogic::UpdateItem});
}

void ChargeLogic::UpdateTotalSite(const Ref<entity::GiftBase>& gift) {
  const Weak<SceneObject> site = FindChild("rechagre_site");
  mygui_ext::SetRawImage(mygui_ext::FindChild(site, "icon"), gift->res_id);
  // The gift may have no product; its number and price are then blanked so that no older text
  // remains.
  const Ref<entity::VoucherMallBase> product = gift->Charge_info();
  mygui_ext::SetText(site, "Text_number", product ? product->intro : std::string());
  mygui_ext::SetText(site, "text_reward", Lang::GetString("shop_item_tip7"));
  const Weak<SceneObject> claim = mygui_ext::FindChild(site, "btn_total_reward");
  const Weak<SceneObject> pay = mygui_ext::FindChild(site, "btn_total_reward_pay");
  // Both buttons carry the gift, as ClickTotalReward and ClickTotalPay do nothing without it.
  mygui_ext::SetData(claim, gift);
  mygui_ext::SetData(pay, gift);
  PrefabUtils::UpdateExp(mygui_ext::FindChild(site, "porgress_bar"), gift->have_buy_total, kTotalTimes, true);
  mygui_ext::SetText(pay, "Text", product ? ChargeUtils::GetPriceStr(product) : std::string());
  // Grey is the look only: ClickTotalPay tests is_CanBuy itself and explains the refusal.
  mygui_ext::SetCommButtonGray(pay, !gift->is_CanBuy());
  const Weak<SceneObject> icon = mygui_ext::FindChild(claim, "icon");
  // Cleared on each drawing, or every refresh would add another loop on the icon.
  BaseMM::partical->ClearEffect(icon->transform());
  // Lit from the tenth purchase: 9 is not above 9, 10 is. ClickTotalReward claims on the same
  // test.
  if (gift->have_buy_total > kTotalTimes - 1) {
    // Bound, as the products' loops are, so that it leaves with its page when another tab of the shop shows.
    if (const auto effect = BaseMM::partical->PlayLoopEffect(kTotalRewardEffect, icon->transform())) effect->BindUI();
  }
}

void ChargeLogic::UpdateItem(Weak<SceneObject> item, Ref<entity::VoucherMallBase> row) {
  mygui_ext::SetData(item, row);
  // OnClick recognises a product by this prefix, so the two strings must change together.
  item->name = Format("charge_item{0}", row->id);
  const Weak<SceneObject> icon = mygui_ext::FindChild(item, "icon");
  mygui_ext::SetRawImage(icon, row->res_id);
  mygui_ext::SetActive(item, "bg2", true);
  const Weak<SceneObject> button = mygui_ext::FindChild(item, "btn_recharge");
  // The row hangs on the button as well as on the item, because Buy reads the data of whichever
  // was clicked.
  mygui_ext::SetData(button, row);
  mygui_ext::SetText(button, "Text", ChargeUtils::GetPriceStr(row));

  // Both boxes go off first, since an earlier drawing may have left the other one on. Gold
  // products then use box0, cards and the pass box1.
  mygui_ext::SetActive(item, "box0", false);
  mygui_ext::SetActive(item, "box1", false);
  const bool is_gold = row->sort_id == VOUCHER_MALL_SORT_NORMAL;
  const Weak<SceneObject> box = mygui_ext::FindChild(item, is_gold ? "box0" : "box1");
  if (!is_gold) {
    const bool golden = row->sort_id == VOUCHER_MALL_SORT_MONTH_CARD_PLUS || row->sort_id == VOUCHER_MALL_SORT_LANTU;
    // Set for white names too, so that a gold gradient does not stay behind from another product.
    mygui_ext::FindChild<Gradient>(box, "text_name")->SetEndColor(golden ? kGoldName : kWhiteName);
  }
  box->SetActive(true);
  // Off for every product; UpdateMonthInfo turns it on again for the cards.
  mygui_ext::SetActive(box, "text_reward", false);
  mygui_ext::SetText(box, "tips", row->tips);
  mygui_ext::SetActive(box, "tips", !row->tips.empty());
  mygui_ext::SetText(box, "text_name", row->title);
  mygui_ext::SetSprite(box, "bg", Format("shop/bg_rechagre_card{0}", row->sort_id));

  BaseMM::partical->ClearEffect(icon->transform());
  const int32_t effect = HashtableUtils::GetInt(row->show_effect, "effect_id");
  if (effect > 0) {
    if (const auto loop = BaseMM::partical->PlayLoopEffect(effect, icon->transform(), {0, 0, 0})) loop->BindUI();
  }

  // With 600 gold bought, a first bonus of 600 reads 100% and a later one of 60 reads 10%.
  const int first = BonusPercent(row->reward_gold, row->get_gold);
  const int later = BonusPercent(row->reward_gold_two, row->get_gold);
  mygui_ext::SetActive(item, "awardbox", false);
  const Weak<SceneObject> better = mygui_ext::FindChild(button, "better");
  // Before the first purchase the multiplier and the first bonus are advertised; afterwards the
  // later bonus and the recommendation mark take their place. Each branch switches off what the
  // other one shows.
  if (row->total_buy_cnt < 1) {
    mygui_ext::SetActive(item, "beishu", row->beishu > 0);
    if (row->beishu > 0) mygui_ext::SetText(item, "beishu/Text", Format("X{0}", row->beishu));
    if (row->reward_gold > 0) {
      mygui_ext::SetActive(item, "awardbox", true);
      mygui_ext::SetText(item, "awardbox/Text", Lang::GetString("charge_tip2", Format("{0}%", first)));
    }
    better->SetActive(false);
  } else {
    mygui_ext::SetActive(item, "beishu", false);
    if (row->reward_gold_two > 0) {
      mygui_ext::SetActive(item, "awardbox", true);
      mygui_ext::SetText(item, "awardbox/Text", Lang::GetString("charge_tip2", Format("{0}%", later)));
    }
    better->SetActive(row->is_recommend == 1);
  }

  mygui_ext::SetActive(item, "month_info", false);
  // Products that are not month cards are finished here, with a text that also depends on the
  // first purchase.
  if (row->sort_id != VOUCHER_MALL_SORT_MONTH_CARD_NORMAL && row->sort_id != VOUCHER_MALL_SORT_MONTH_CARD_PLUS) {
    const std::string& number = row->total_buy_cnt < 1 ? row->intro : row->intro_two;
    mygui_ext::SetText(box, "number", number);
    mygui_ext::SetActive(box, "bg2", !number.empty());
    return;
  }
  UpdateMonthInfo(item, box, *row);
}

void ChargeLogic::UpdateMonthInfo(const Weak<SceneObject>& item, const Weak<SceneObject>& box,
                                  const entity::VoucherMallBase& row) {
  const Ref<PackMonthCard::month_card_info>& card = CardOf(row.sort_id);
  if (!card) return;
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  mygui_ext::SetActive(item, "month_info", true);
  mygui_ext::SetActive(box, "text_reward", true);
  const Weak<SceneObject> level_icon = mygui_ext::FindChild(item, "month_info/jiaobiao3");
  int daily = card->get_moshi_num(false);
  int days = card->remain_day;
  // The month's gold up to and including today: on the 12th, at 30 a day, 360.
  int total = now.Day() * daily;
  if (row.sort_id == VOUCHER_MALL_SORT_MONTH_CARD_PLUS) {
    int month = now.Month();
    // A held plus card is listed only for renewal, so the figures turn to next month at the next
    // level's rate. Renewing in March at 50 a day advertises April: 30 days, 1500 gold.
    if (card->haveCard) {
      const DateTime next = now.AddMonths(1);
      daily = card->get_moshi_num(true);
      days = DateTime::DaysInMonth(next.Year(), next.Month());
      total = days * daily;
      month = next.Month();
    }
    mygui_ext::SetText(box, "text_name", Lang::GetString(Format("month_card_plus_{0}", month)));
    mygui_ext::SetActive(item, "month_info/building_team_2rd", true);
    ChargeUtils::updateMonthIcon(level_icon.Lock(), card->get_level());
  } else {
    mygui_ext::SetText(box, "text_name", Lang::GetString(Format("month_card_{0}", now.Month())));
    mygui_ext::SetActive(item, "month_info/building_team_2rd", false);
    level_icon->SetActive(false);
  }
  mygui_ext::SetText(box, "number", Format("#572{0}", total));
  mygui_ext::SetText(box, "text_reward", Lang::GetString("month_card_tip5", daily, days));
  // Drawing happens on every refresh, so the notice is marked as shown below; without the mark it
  // would pop up again each time.
  if (!ChargeUtils::TodayHaveShowMonthTip(card->card_sort_id) && card->pass_day >= 2) {
    BaseMM::notice->ShowTip(Lang::GetString(Format("month_card_tipcard{0}", card->card_sort_id), total));
    if (const auto pulse = mygui_ext::FindChild(box, "number")->GetComponent<ClipPlayer>()) pulse->Play();
    ChargeUtils::SetShowMonthTip(card->card_sort_id);
  }
}

// Serves the price button and, through OnClick, the whole item. A sender without a row buys
// nothing.
void ChargeLogic::Buy() {
  if (const auto row = SenderData<entity::VoucherMallBase>()) ChargeUtils::DoPay0(row);
}

void ChargeLogic::OnClick(const std::string& id) {
  if (id.starts_with("charge_item")) Buy();
}

void ChargeLogic::ClickTotalReward() {
  const auto gift = SenderData<entity::GiftBase>();
  if (!gift) return;
  if (gift->have_buy_total > kTotalTimes - 1) return PluginMM::gift->model->SendGetTotalReward(gift->id);
  CommonTipPanel::ShowTip(Lang::GetString("shop_item_tip9"), TextAnchor::MiddleCenter);
}

// Below ten purchases the payment starts at once. From the tenth on the player is asked first, and
// the callback holds its own reference to the gift, so the answer may come after the page has been
// redrawn.
void ChargeLogic::ClickTotalPay() {
  const auto gift = SenderData<entity::GiftBase>();
  if (!gift) return;
  if (!gift->is_CanBuy()) return BaseMM::notice->ShowTip(Lang::GetString("shop_item_tip10"));
  if (gift->have_buy_total < kTotalTimes) return ChargeUtils::DoPay(gift, "");
  CommonMessagePanel::ShowYesNo({}, Lang::GetString("shop_item_tip11"),
                                Unowned([gift] { ChargeUtils::DoPay(gift, ""); }));
}

}  // namespace dravik
