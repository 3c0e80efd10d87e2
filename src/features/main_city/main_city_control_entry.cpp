/*
 * Decides which windows open by themselves when the main city is entered, and in what order. One
 * routine opens the windows for pending results, such as a level-up or an end reward. The other
 * waits for server data and then runs a longer sequence of offers, going on only once the window
 * before is no longer shown. The gift pickers at the end serve that sequence: they read the
 * activity list together with the database rows and hand back the window they opened, or null so
 * that the next candidate gets its turn.
 */
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/summon.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/summon.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_panels.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/boss/active/active_boss_control.h"
#include "features/championship/championship_control.h"
#include "features/championship/season/championship_end_reward_panel.h"
#include "features/friend/friend_control.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/result/gang_war_result_panel.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_panels.h"
#include "features/gift/gift_utils.h"
#include "features/gift/offers/offer_panels.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/shop/shop_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/screens/yuansu_ads_panel.h"
#include "features/summon/summon_messages.h"
#include "net/records/active.h"
#include "startup/survey/question_panel.h"
#include "startup/survey/social_like_panel.h"
#include "ui/framework/panel/my_panel2.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kPeriodActivityFunc = 77;
constexpr int32_t kMonthCardFunc = 69;
// Compared with gift_show_type of an entrance row. A row with any other value opens no window in
// GetShowLevelGift.
constexpr int32_t kGiftListShow = 1;
constexpr int32_t kGiftCalendarShow = 2;
/// The notice whose reward of an ended activity boss waits for its window.
constexpr int32_t kActivityNoticeSort = 3;
/// Server seconds that the first entry waits for the notice.
constexpr int32_t kNoticeWait = 2;
constexpr std::string_view kGiftTips = "gift_tips";

bool IsShown(const Ref<MyPanel2>& panel) { return panel && panel->IsShow(); }

// Turns a window that was created but did not stay open into null, so that callers need to test
// only the pointer.
Ref<MyPanel2> Shown(const Ref<MyPanel2>& panel) { return IsShown(panel) ? panel : nullptr; }

/// The first of these windows that stays shown once opened.
Ref<MyPanel2> FirstShown(std::initializer_list<std::function<Ref<MyPanel2>()>> candidates) {
  // Candidates run in list order and those after the first shown one are not called at all, so
  // their order is their priority.
  for (const auto& open : candidates) {
    if (Ref<MyPanel2> panel = Shown(open())) return panel;
  }
  return nullptr;
}

// The field is looked up by name at run time. A notice whose type lacks it, or that leaves it
// unset, counts as 0 and so never matches kActivityNoticeSort.
int32_t NoticeSort(const Ref<Record>& notice) {
  const FieldInfo* field = notice->Type().FindField("sort_id");
  return field && field->IsPresent(*notice) ? field->Get(*notice).To<int32_t>() : 0;
}

// The array itself may be null, which is why both pickers test it before they loop.
const SharedArray<Ref<PackActive::ActiveList>>& Activities() { return PluginMM::period_activity->model->ActiveList; }

// Both ends are exclusive: with a start of 100 and an end of 200, 101 to 199 count as running, 100
// and 200 do not.
bool RunsNow(const Ref<PackActive::ActiveList>& activity, int32_t now) {
  return activity->start_time < now && now < activity->end_time;
}

/// Whether the activity's gift window has something on sale now.
bool HasGiftOnNow(const Ref<PackActive::ActiveList>& activity, const Ref<entity::ActiveEntraceBase>& row, int32_t now) {
  const SharedArray<Ref<ActivityGiftInfo>> gifts = PluginMM::period_activity->GetActivityGiftInfo(activity->active_id);
  // A calendar is judged by its first gift alone. It must have one, since a null or empty list
  // throws instead of answering false.
  if (row->gift_show_type == kGiftCalendarShow) {
    if (!gifts || gifts->empty()) throw Error(Format("The activity {0} has no gift", activity->active_id));
    // A first gift that the gift table lacks is not on sale: the look-up tells of it.
    const Ref<entity::GiftBase>& first = DB::GiftBaseMap[gifts->front()->gift_id];
    return first && first->is_avalid();
  }
  // Only the two gift window types are checked; any other type passes as having something on sale.
  if (row->gift_show_type != kGiftListShow) return true;
  if (!gifts || gifts->empty()) return false;
  bool any_left = false;
  bool any_now = false;
  for (const Ref<ActivityGiftInfo>& gift : *gifts) {
    // A gift that began before the activity did is ignored. With an activity start of 1000, a gift
    // running from 900 to 2000 does not count at 1500, while one running from 1000 to 2000 does.
    if (gift->start_time < activity->start_time) continue;
    any_left = true;
    any_now = any_now || (gift->start_time < now && now < gift->end_time);
  }
  return any_left && any_now;
}

}  // namespace

Routine MainCityControl::ShowPanel_EnterMcity() {
  const Ref<CharacterModel>& character = PluginMM::character->model;
  // A last_level of 0 means that no level-up is waiting to be shown.
  if (character->last_level > 0) PluginMM::character->ShowLevelUp(character->last_level, character->Character->level);
  const Ref<GiftModel>& gift = PluginMM::gift->model;
  if (gift->need_show_giftInfo) {
    while (IsTollgatePanelVisable()) co_yield 0;
    // The flag is read again because it may have changed during the time spent waiting for the
    // campaign map to close.
    if (gift->need_show_giftInfo) PluginMM::gift->showDiyGiftPanel(gift->cur_gift_info);
  }
  if (PluginMM::mailbox->model->needShowQuestionFlag) QuestionPanel::ShowPanel();
  // A null reward means there is nothing to report. These windows open one after another without
  // waiting for each other to close.
  if (const auto reward = PluginMM::championship->GetEndReward()) ChampionshipEndRewardPanel::ShowPanel(reward);
  if (const auto reward = PluginMM::gangwar->GetEndReward()) GangWarResultPanel::ShowPanel(reward);
}

Routine MainCityControl::ShowPanel_FirstEnterMcity() {
  // The saved setting switches off the whole sequence, including the invite and like windows at
  // its end.
  if (!App::save_config->show_login_panel) co_return;
  while (!PluginMM::activity_open->model->HasServerData()) co_yield 0;
  // The waits for activity, gift and function data have no time limit. The steps below read these
  // models, so none of them may run before all the data has arrived.
  const Ref<GiftModel>& gift = PluginMM::gift->model;
  while (!gift->giftdataget) co_yield 0;
  while (!PluginMM::period_activity->model->activity_get) co_yield 0;
  while (!PluginMM::funopen->model->HasInfo()) co_yield 0;

  const Ref<MailBoxModel>& mail = PluginMM::mailbox->model;
  // Both notice waits measure from this one moment and so share the two seconds: with a start of
  // 100, each gives up at 102, however long the first one took.
  const int64_t start = TimeUtils::GetServerTimeSec();
  const auto waited = [start] { return TimeUtils::GetServerTimeSec() - start >= kNoticeWait; };
  while (!mail->notice_info && !waited()) co_yield 0;
  if (mail->notice_info && NoticeSort(mail->notice_info) == kActivityNoticeSort) {
    while (!mail->notice_is_get && !waited()) co_yield 0;
    // Reached when the notice reward has been taken or the time is up. A null result passes
    // straight through the wait, because IsShown is false for null.
    const Ref<MyPanel2> boss_reward = PluginMM::active_boss->CheckOldActiveReward(0);
    while (IsShown(boss_reward)) co_yield 0;
  }

  // The element pool advert is only the alternative: any window returned here rules it out, even
  // one that is no longer shown.
  const Ref<MyPanel2> activity = PluginMM::period_activity->CheckFirstShowPanel();
  if (activity) {
    while (IsShown(activity)) co_yield 0;
  } else {
    const Ref<HeroSummonModel>& summon = PluginMM::hero_summon->model;
    while (!summon->SummonPoolList) co_yield 0;
    // The server's element pool without its row in the pool table is offered nothing for; the look-up tells of it.
    const Ref<entity::HeroPool> pool = summon->HeroPoolYuansu ? DB::HeroPoolMap[summon->HeroPoolYuansu->id] : nullptr;
    if (pool && pool->hero_color_id >= 1) {
      const auto offer = ShowNew<YuansuAdsPanel>();
      while (offer->IsShow()) co_yield 0;
    }
  }

  const Ref<GiftControl>& gifts = PluginMM::gift;
  // Offers come in two rounds with at most one window left showing from each, and the second round
  // is not evaluated until the window of the first has closed.
  const Ref<MyPanel2> first_offer = FirstShown({
      [&] { return gifts->CheckMultiLevelFirstCharge() ? ShowNew<MultiLevelFirstChargePanel>() : nullptr; },
      [&] {
    const auto offer = gift->showActivityGift();
    return offer ? CommonGiftChargePanel::ShowPanel(offer) : nullptr;
  },
      [&] { return gifts->CheckSummonSSCharge() ? ShowNew<SummonSSPanel>() : nullptr; },
  });
  while (IsShown(first_offer)) co_yield 0;

  // The pickers come first here, so the day gift, the multi gift and the month card get a turn
  // only when no activity gift is showing.
  const Ref<MyPanel2> second_offer = FirstShown({
      [this] { return GetShowLevelGift(); },
      [this] { return GetNeedShowActGift(); },
      [&] {
    const auto offer = gift->showDayGift();
    return offer ? CommonGiftChargePanel::ShowPanel(offer) : nullptr;
  },
      [&] { return MultiGiftPanel::ShowPanel(gift->ShowMultiGiftList()); },
      [] {
    // Missing month data counts as nothing to offer, as does a card that is still valid or a
    // function that is not open yet.
    const Ref<ChargeModel>& charge = PluginMM::charge->model;
    return charge->month_plusinfo && !charge->isPlusCardValid() && PluginMM::funopen->IsFuncOpen(kMonthCardFunc)
               ? ShowNew<MonthTip2Panel>()
               : nullptr;
  },
  });
  while (IsShown(second_offer)) co_yield 0;

  const Ref<MyPanel2> invite = PluginMM::friend_->CheckShowInviteTip();
  while (IsShown(invite)) co_yield 0;
  if (PluginMM::character->model->needShow_likeWindow) {
    const Ref<MyPanel2> like = SocialLikePanel::ShowPanel();
    while (IsShown(like)) co_yield 0;
  }
  co_yield 0;
}

// Walks the activities in list order and opens the gift window of the first one that is running
// and has something on sale.
Ref<MyPanel2> MainCityControl::GetShowLevelGift() {
  if (!PluginMM::funopen->IsFuncOpen(kPeriodActivityFunc) || !Activities()) return nullptr;
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<PackActive::ActiveList>& activity : *Activities()) {
    // An activity without its entrance row offers nothing here: the look-up tells of it, and the picker passes over
    // it on purpose rather than stopping, so that the first entry's later windows still come.
    const Ref<entity::ActiveEntraceBase> row = DB::ActiveEntraceBaseMap[activity->active_id];
    if (!row || !RunsNow(activity, now) || !HasGiftOnNow(activity, row, now)) continue;
    // Only the first activity kept is tried.
    if (row->gift_show_type == kGiftListShow) return Shown(ShowNew<ActiveGiftListPanel>(row->id));
    if (row->gift_show_type == kGiftCalendarShow) return Shown(ShowNew<ActiveGiftCalenderPanel>(row->id));
    // A running activity of any other show type ends the search as well, since HasGiftOnNow
    // answers true for it.
    return nullptr;
  }
  return nullptr;
}

// Works in two passes: first the gift named by the entered activity that ends last, then the
// individual gifts of every listed activity.
Ref<MyPanel2> MainCityControl::GetNeedShowActGift() {
  if (!PluginMM::funopen->IsFuncOpen(kPeriodActivityFunc) || !Activities()) return nullptr;
  const int64_t now = TimeUtils::GetServerTimeSec();
  Ref<PackActive::ActiveList> latest;
  for (const Ref<PackActive::ActiveList>& activity : *Activities()) {
    const bool entered = activity->entrace_time <= now && now < activity->end_time && activity->end_time > 0;
    // The strict comparison keeps the earlier of two equal ends: with ends of 500, 800 and 800,
    // the second activity stays.
    if (entered && (!latest || activity->end_time > latest->end_time)) latest = activity;
  }
  if (latest) {
    // Without its entrance row too the activity is passed over, as in the picker above.
    const Ref<entity::ActiveEntraceBase> row = DB::ActiveEntraceBaseMap[latest->active_id];
    const int gift_id = row ? row->show_giftid() : 0;
    // A gift that the gift table lacks cannot be bought: the look-up tells of it.
    const Ref<entity::GiftBase> offer = gift_id > 0 ? DB::GiftBaseMap[gift_id] : nullptr;
    if (offer && offer->is_CanBuy()) {
      // A window that does not stay open falls through to the second pass instead of ending the
      // search.
      if (Ref<MyPanel2> shown =
              Shown(ShowNew<CommonGiftChargePanel>(gift_id, latest->end_time, std::string(kGiftTips)))) {
        return shown;
      }
    }
  }
  // This pass does not check the activity's own times; the gift's times, the row's list of gift
  // ids and whether it can be bought decide.
  for (const Ref<PackActive::ActiveList>& activity : *Activities()) {
    const Ref<entity::ActiveEntraceBase> row = DB::ActiveEntraceBaseMap[activity->active_id];
    if (!row || row->show_gift_ids.empty()) continue;
    const SharedArray<Ref<ActivityGiftInfo>> gifts =
        PluginMM::period_activity->GetActivityGiftInfo(activity->active_id);
    if (!gifts) continue;
    for (const Ref<ActivityGiftInfo>& gift : *gifts) {
      // Both ends are inclusive here, unlike in RunsNow: a gift running from 100 to 200 is still
      // offered at 200.
      const int64_t at = TimeUtils::GetServerTimeSec();
      if (!row->show_gift_ids.Contains(gift->gift_id) || at < gift->start_time || at > gift->end_time ||
          !GiftUtils::IsGiftCanBuy(gift->gift_id)) {
        continue;
      }
      if (Ref<MyPanel2> shown =
              Shown(ShowNew<CommonGiftChargePanel>(gift->gift_id, gift->end_time, std::string(kGiftTips)))) {
        return shown;
      }
    }
  }
  return nullptr;
}

}  // namespace dravik
