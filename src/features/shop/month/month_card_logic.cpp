/*
 * Draws the month card page and handles its main button, which collects waiting rewards or pays
 * for the card. A showing asks the server for the card info, and a refresh draws the plus card
 * from what the charge model holds, with the ordinary card and the gold bag hidden. The drawn card
 * is attached to the button as its data and read back on a tap, so the choice is made on the card
 * that was on display. A held card also runs a daily clock, which asks the server again at
 * midnight, once per showing.
 */
#include "features/shop/month/month_card_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "features/mail/mail_box_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/shop_control.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kPlusIconEffect = 404403;
constexpr int32_t kPlusItemEffect = 404158;
// The card_sort_id by which updateItem tells the plus card from the ordinary one.
constexpr int kPlusCard = 2;
/// The plus card's daily runes and coins, beside its diamonds.
constexpr int kDailyRunes = 3;
// These amounts feed the page's texts; a reward request carries the card and not the sums.
constexpr int kDailyCoins = 240;
constexpr int kTalkSort = 1;

ChargeModel& Charge() { return *PluginMM::charge->model; }

// The year matters for February, whose 28 or 29 days change the totals of the month.
int DaysInMonth(const DateTime& now) { return DateTime::DaysInMonth(now.Year(), now.Month()); }

// The count of rewards waiting to be collected. It can be above 1, and the button text and the tap
// handling treat that case apart.
int Waiting(const PackMonthCard::month_card_info& card) { return card.can_get_reward_num; }

/// The button's text, greyed when nothing can be done.
void SetButton(const Weak<SceneObject>& button, const std::string& text, bool gray) {
  mygui_ext::SetText(button, "Text", text);
  rect_ext::SetButtonGray(button, gray);
}

// Passes over a node that is missing, hidden by itself or a parent, or without a clip player.
void PlayIfAnimated(const Weak<SceneObject>& node) {
  if (!node || !node->IsActiveInHierarchy()) return;
  if (const Weak<ClipPlayer> player = node->GetComponent<ClipPlayer>()) player->Play();
}

}  // namespace

MonthCardLogic::MonthCardLogic() {
  RefreshOn(Charge().OnMonthUpdate);
  RefreshOn(Charge().OnGoldBagUpdate);
  ClickOn("btn_get", &MonthCardLogic::TapGet);
  ClickOn("icon_months", &MonthCardLogic::ShowLevels);
  ClickOn("btn_go_invite", [] { PluginMM::mailbox->ShowFriendPanel(); });
  ClickOn("btn_get_goldbag", [] { Charge().SendGetGoldBagReward(); });
  ClickOn("btn_title_help", [] {
    // The gold bag info can be null, and the help text then shows 0 for the daily amount.
    const int daily = Charge().goldbaginfo ? static_cast<int>(Charge().goldbaginfo->single_day_gold) : 0;
    CommonTipPanel::ShowTip(Lang::GetString("goldbag_tip6"), "",
                            Lang::GetString("goldbag_tip7", Charge().GetLeftDay(), daily), TextAnchor::MiddleCenter);
  });
}

void MonthCardLogic::OnInit() {
  m_yuekaGo = FindChild("yueka_item");
  m_yuekaPlusGo = FindChild("yueka_item_plus");
  m_goldbagGo = FindChild("gold_bag_item");
  m_talklist = LangUtils::GetTalkTipList(kTalkSort);
}

void MonthCardLogic::OnShow() {
  // Arms AskAgainOnce afresh, so each showing has one repeat request of its own.
  m_timeout = false;
  Charge().SendGetMonthInfo();
}

void MonthCardLogic::OnRefresh() {
  mygui_ext::SetActive(m_yuekaGo, false);
  mygui_ext::SetActive(m_yuekaPlusGo, true);
  // The card can be null here. The drawing then returns at once, and the clock takes its path for
  // no card, which stops the task and empties the label.
  const Card& card = Charge().month_plusinfo;
  updateMonthPlusItem(m_yuekaPlusGo, card);
  RunDailyClock(*this, mygui_ext::FindChild(m_yuekaPlusGo, "times"), card, {this, &MonthCardLogic::AskAgainOnce});
  SetText("tipbox/Text", LangUtils::GetRankTalkTip(m_talklist));
  mygui_ext::SetActive(m_goldbagGo, false);
  SetActive("friend_invite_tips", IsFuncOpen(OpenFuncDefs::ID_FRIEND_INVITE));
}

void MonthCardLogic::updateMonthPlusItem(const Weak<SceneObject>& item, const Card& card) {
  if (!card || !item) return;
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  const int days = DaysInMonth(now);
  // The daily sums below use the amount asked for with false; true is asked for just in the
  // renewal text.
  const int g = card->get_moshi_num(false);
  const Weak<SceneObject> button = mygui_ext::FindChild(item, "btn_get");
  // TapGet reads this data back, so a button without it would do nothing when tapped.
  mygui_ext::SetData(button, card);
  mygui_ext::SetActive(button, true);
  rect_ext::SetButtonGray(button, false);
  const Weak<SceneObject> picture = mygui_ext::FindChild(item, "icon_yueka");
  // Cleared before the effect is started again below, or each redraw would add another copy to the
  // icon.
  BaseMM::partical->ClearEffect(picture->transform());
  // The title's key carries the month: May gives month_card_plus_5.
  mygui_ext::SetText(item, "title", Lang::GetString(Format("month_card_plus_{0}", now.Month())));
  // Bound, so that it leaves with its page when another tab of the shop shows.
  if (const auto effect = BaseMM::partical->PlayLoopEffect(kPlusIconEffect, picture->transform())) effect->BindUI();
  const Weak<SceneObject> icon = mygui_ext::FindChild(item, "icon_months");
  icon->SetActive(true);
  ChargeUtils::updateMonthIcon(icon.get(), card->get_level());
  // Waiting rewards come before renewal, in the same order as in TakeOrBuy, so the text agrees
  // with what a tap does. A held card with nothing waiting is greyed until it can be renewed.
  if (Waiting(*card) >= 1) {
    SetButton(button, Lang::GetString("month_card_get"), false);
  } else if (card->haveCard) {
    const bool renew = card->can_xufei();
    SetButton(button, Lang::GetString(renew ? "month_card_get2" : "month_card_get3"), !renew);
  } else {
    SetButton(button, ChargeUtils::GetPriceStr(card->baseinfo), false);
  }
  const Weak<SceneObject> info = mygui_ext::FindChild(item, "yueka_info");
  const Weak<SceneObject> info1 = mygui_ext::FindChild(info, "info1");
  const Weak<SceneObject> info2 = mygui_ext::FindChild(info, "info2");
  const Weak<SceneObject> info3 = mygui_ext::FindChild(info, "info3");
  // Hidden at the start and shown again just in the renewal branch, so a redraw after the renewal
  // drops the hint.
  mygui_ext::SetActive(info3, false);
  mygui_ext::SetActive(info2, true);
  const Weak<SceneObject> list2 = mygui_ext::FindChild(info2, "text_list");
  mygui_ext::SetText(list2, "moshi", Lang::GetString("month_card_plus_tip6", g));
  mygui_ext::SetText(list2, "fuwen", Lang::GetString("month_card_plus_tip7", kDailyRunes));
  mygui_ext::SetText(list2, "coin", Lang::GetString("month_card_plus_tip8", kDailyCoins));
  const Weak<SceneObject> intro = mygui_ext::FindChild(item, "intro_box");
  if (card->haveCard) {
    // The day of the month, less one while exactly one reward waits. On the 10th of a 30-day month
    // with g at 100 and one waiting, d is 9: the text gets 900 of 3000 diamonds, 27 of 90 runes
    // and 2160 of 7200 coins. Once that one is collected, d is 10 and the diamonds read 1000.
    const int d = now.Day() - (Waiting(*card) == 1 ? 1 : 0);
    mygui_ext::SetText(intro, "Text1",
                       Lang::GetString("month_card_plus_tip11", d * g, days * g, d * kDailyRunes, days * kDailyRunes,
                                       d * kDailyCoins, days * kDailyCoins));
    const Weak<SceneObject> text2 = mygui_ext::FindChild(intro, "Text2");
    mygui_ext::SetText(text2, "");
    mygui_ext::SetActive(text2, false);
    mygui_ext::SetActive(intro, true);
    mygui_ext::SetActive(info1, false);
    mygui_ext::SetText(info2, "title2/Text", Lang::GetString("month_card_plus_tip3"));
    if (card->can_xufei()) {
      mygui_ext::SetActive(info3, true);
      mygui_ext::SetText(info3, "Text", Lang::GetString("month_card_plus_tip10", card->get_moshi_num(true)));
    }
    // A held card ends here; everything below is the offer to a player without one, and it sets
    // again the texts and boxes that this branch changed.
    return;
  }
  mygui_ext::SetText(intro, "Text1",
                     Lang::GetString("month_card_plus_tip4", days * g, days * kDailyRunes, days * kDailyCoins));
  const Weak<SceneObject> text2 = mygui_ext::FindChild(intro, "Text2");
  mygui_ext::SetText(text2, Lang::GetString("month_card_plus_tip5"));
  mygui_ext::SetActive(text2, true);
  mygui_ext::SetActive(intro, true);
  mygui_ext::SetActive(info1, true);
  mygui_ext::SetText(info1, "title1/Text", Lang::GetString("month_card_plus_tip1"));
  mygui_ext::SetText(info2, "title2/Text", Lang::GetString("month_card_plus_tip2"));
  const Weak<SceneObject> list1 = mygui_ext::FindChild(info1, "text_list");
  // Three spans stand side by side in the offer. With pass_day at 4, a 30-day month and g at 100,
  // info1 shows 400 diamonds for the passed days, info2 shows 100 for one day and the intro shows
  // 3000 for the month.
  const int passed = card->pass_day;
  mygui_ext::SetText(list1, "moshi", Lang::GetString("month_card_plus_tip6", passed * g));
  mygui_ext::SetText(list1, "fuwen", Lang::GetString("month_card_plus_tip7", passed * kDailyRunes));
  mygui_ext::SetText(list1, "coin", Lang::GetString("month_card_plus_tip8", passed * kDailyCoins));
  mygui_ext::SetText(list1, "build", Lang::GetString("month_card_plus_tip9", days));
}

// Draws either kind of card into one item, so the parts that differ between the kinds are set both
// ways, shown for one and hidden for the other.
void MonthCardLogic::updateItem(const Weak<SceneObject>& item, const Card& card) {
  if (!card || !item) return;
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  const int days = DaysInMonth(now);
  const int day = now.Day();
  const int g = card->get_moshi_num(false);
  const int waiting = Waiting(*card);
  const Weak<SceneObject> button = mygui_ext::FindChild(item, "btn_get");
  mygui_ext::SetData(item, card);
  mygui_ext::SetData(button, card);
  mygui_ext::SetActive(item, "text_info3", false);
  mygui_ext::SetActive(button, true);
  rect_ext::SetButtonGray(button, false);
  // The number is put in the text from 2 up; a single reward has a text without it. The last case,
  // a held card with nothing waiting and no renewal yet, keeps the collect text but greys the
  // button.
  if (waiting > 1) {
    SetButton(button, Lang::GetString("month_card_get1", waiting), false);
  } else if (waiting == 1) {
    SetButton(button, Lang::GetString("month_card_get"), false);
  } else if (!card->haveCard) {
    SetButton(button, ChargeUtils::GetPriceStr(card->baseinfo), false);
  } else if (card->can_xufei()) {
    SetButton(button, Lang::GetString("month_card_get2"), false);
  } else {
    SetButton(button, Lang::GetString("month_card_get"), true);
  }
  const Weak<SceneObject> info1 = mygui_ext::FindChild(item, "text_info1");
  const Weak<SceneObject> info2 = mygui_ext::FindChild(item, "text_info2");
  if (card->haveCard) {
    mygui_ext::SetActive(info2, false);
    if (waiting <= 1) {
      mygui_ext::SetActive(info2, true);
      // n is 1 while today's reward is still open, and it moves today from the collected days to
      // the remaining ones. On the 10th of 30 days with g at 100, one waiting gives 900 of 3000
      // and 21 days left; none waiting gives 1000 and 20. With more than one waiting, info2 stays
      // hidden.
      const int n = waiting == 1 ? 1 : 0;
      mygui_ext::SetText(info2, "Text", Lang::GetString("month_card_tip14", (day - n) * g, days * g));
      mygui_ext::SetText(info2, "Text1", Lang::GetString("month_card_tip15", days + n - day));
    }
    mygui_ext::SetText(info1, "Text", Lang::GetString("month_card_tip2", g));
  } else {
    mygui_ext::SetText(info1, "Text", Lang::GetString("month_card_tip1", days * g));
    mygui_ext::SetActive(info2, true);
    mygui_ext::SetText(info2, "Text", Lang::GetString("month_card_tip12", card->pass_day * g));
    // The notice needs more than one passed day and comes once a day for each card kind. The mark
    // is set right after it, so further redraws that day stay quiet.
    if (!ChargeUtils::TodayHaveShowMonthTip(card->card_sort_id) && card->pass_day > 1) {
      BaseMM::notice->ShowTip(Lang::GetString(Format("month_card_tipcard{0}", card->card_sort_id), card->pass_day * g));
      PlayIfAnimated(mygui_ext::FindChild(info2, "Text"));
      ChargeUtils::SetShowMonthTip(card->card_sort_id);
    }
    mygui_ext::SetText(info2, "Text1", Lang::GetString("month_card_tip13", g, card->remain_day));
  }
  // Cleared for both kinds, although just the plus card plays an effect, so an item that changes
  // kind does not keep the old one.
  BaseMM::partical->ClearEffect(item->transform());
  const Weak<SceneObject> icon = mygui_ext::FindChild(item, "icon_months");
  const Weak<SceneObject> info4 = mygui_ext::FindChild(item, "text_info4");
  if (card->card_sort_id == kPlusCard) {
    mygui_ext::SetText(item, "title", Lang::GetString(Format("month_card_plus_{0}", now.Month())));
    if (const auto effect = BaseMM::partical->PlayLoopEffect(kPlusItemEffect, item->transform())) effect->BindUI();
    icon->SetActive(true);
    ChargeUtils::updateMonthIcon(icon.get(), card->get_level());
    mygui_ext::SetActive(info4, true);
    if (card->haveCard) {
      mygui_ext::SetText(info4, "Text", Lang::GetString("month_card_tip4"));
      // Goes by the date alone: with xufei_day at 25, the hint is hidden on the 24th and shown
      // from the 25th. The earlier days need no branch, as text_info3 was hidden at the top.
      if (day >= Charge().xufei_day) {
        mygui_ext::SetActive(item, "text_info3", true);
        mygui_ext::SetText(mygui_ext::FindChild(item, "text_info3"), "Text",
                           Lang::GetString("month_card_tip6", card->get_moshi_num(true)));
      }
    } else {
      mygui_ext::SetText(info4, "Text", Lang::GetString("month_card_tip3"));
    }
  } else {
    mygui_ext::SetText(item, "title", Lang::GetString(Format("month_card_{0}", now.Month())));
    icon->SetActive(false);
    mygui_ext::SetActive(info4, false);
  }
}

// Works on the owner it is given, so another logic can run the same clock. The task name "daily"
// is taken in that owner, which must not use it for other work.
void MonthCardLogic::RunDailyClock(UILogic& owner, const Weak<SceneObject>& label, const Card& card,
                                   Action<> at_midnight) {
  if (card && card->haveCard) {
    owner.StartTask("daily", Countdown::RunDaily(label, std::move(at_midnight)));
    return;
  }
  // The task stops before the label is emptied, so that a running clock cannot write into it
  // again.
  owner.StopTask("daily");
  mygui_ext::SetText(label, "");
  // The clock icon is reached through the label's parent, hence the test for a missing label.
  if (label) mygui_ext::SetActive(label->Parent(), "icon_clock", false);
}

void MonthCardLogic::AskAgainOnce() {
  // The exchange returns the old value, so the first call passes and later ones stop here until
  // the next showing. Without it, an answer that redraws the page and starts the clock again could
  // lead to one request after another.
  if (std::exchange(m_timeout, true)) return;
  Charge().SendGetMonthInfo();
}

// If the tapped widget carries no card, the null goes on to TakeOrBuy, which ignores it.
void MonthCardLogic::TapGet() { TakeOrBuy(SenderData<PackMonthCard::month_card_info>()); }

void MonthCardLogic::TakeOrBuy(const Card& card) {
  if (!card) return;
  // With nothing waiting a tap means payment, and this one path serves both the first purchase and
  // the renewal.
  if (card->can_get_reward_num < 1) return ChargeUtils::DoPay0(card->baseinfo);
  if (card->can_get_reward_num == 1) return Charge().SendGetMonthReward(card);
  // Two or more waiting rewards are explained first, and the request goes out after the player's
  // OK. The callback holds its own reference to the card, so the card stays alive while the
  // message is open, even if the model takes a new one meanwhile.
  CommonMessagePanel::ShowOk("", Lang::GetString("month_card_tip9"),
                             Unowned([card] { PluginMM::charge->model->SendGetMonthReward(card); }), {}, 0,
                             TextAnchor::UpperCenter);
}

void MonthCardLogic::ShowLevels() { PluginMM::shop->showMonthTip(); }

}  // namespace dravik
