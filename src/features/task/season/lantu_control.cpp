/*
 * Works out the season's counts, star figures and red marks from the last lantu_info and the level
 * table. The control listens to the model's events from the start, and a new info redraws the
 * marks through UpdateRedFlag. That method adds the finished cards to the unclaimed level rewards
 * and shows the sum in the season window and on the main screen's bar. The getters change nothing
 * and give zero or false while no info has arrived. Several of them take the first table row above
 * the current stars as the level in progress, so the table must be in rising order of stars.
 */
#include "features/task/season/lantu_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/task.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/task.h"
#include "features/main_ui/bars/left_bottom_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_panels.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackLantu;

namespace {

/// Daily cards have an order above this, round cards one below.
constexpr int32_t kDailyOrder = 10;
constexpr float kSecondsPerDay = 86400;

bool HasRewards(const ValueList& rewards) { return rewards && !rewards.empty(); }

}  // namespace

void LantuControl::OnAppInit() {
  // Before any view's listeners of the same events.
  model->OnRecvDailyVision.AddLisenter(this, &LantuControl::HandleRecvVision);
  model->OnRecvReward.AddLisenter(this, &LantuControl::HandleRecvReward);
  model->OnRecvStarReward.AddLisenter(this, &LantuControl::HandleRecvStarReward);
  model->OnRecvLantuInfo.AddLisenter(this, &LantuControl::HandleRecvLantuInfo);
  model->OnRecvLantuUpdate.AddLisenter(this, &LantuControl::HandleRecvLantuUpdate);
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_LANTU, {this, [](int32_t) {
    // A window that is already on show is left as it is instead of being opened a second time.
    if (const Ref<LantuMainPanel> shown = FindOne<LantuMainPanel>(); !shown || !shown->IsShow()) {
      LantuMainPanel::ShowPanel();
    }
  }});
}

// False too while no info has come, so a true result also tells the caller that lantu_info is
// there.
bool LantuControl::IsVisionBuy() const {
  const auto& info = model->lantu_info;
  return info && info->vision->is_vision_buy.value_or(0) == 1;
}

int LantuControl::GetRewardRedflagCount() const {
  const auto& info = model->lantu_info;
  if (!info) return 0;
  const VisionInfo& vision = *info->vision;
  const bool bought = vision.is_vision_buy.value_or(0) == 1;
  const auto& rows = DB::LantuVisionBaseList;
  // The level in progress, which is the first whose stars are not reached. If the levels need 10,
  // 20 and 30 stars, a player with 20 gets level 3, and levels 1 and 2 are counted below.
  const Ref<entity::LantuVisionBase> unreached =
      rows.Find([&](const auto& row) { return row->star_num > vision.star; });
  const int32_t first_unreached = unreached ? unreached->level : 0;  // 0: every level reached.
  int count = 0;
  for (const Ref<entity::LantuVisionBase>& row : rows) {
    if (first_unreached != 0 && row->level >= first_unreached) continue;
    // The two reward tracks are claimed apart, each with its own last claimed level, so one level
    // can count twice. With levels 1 and 2 reached, reward_level 1 and vision_reward_level 0, a
    // buyer has one common and two bought rewards: 3, if none of them is empty.
    if (row->level > vision.reward_level && HasRewards(row->common_rewards)) ++count;
    if (bought && row->level > vision.vision_reward_level && HasRewards(row->vision_rewards)) ++count;
  }
  return count;
}

std::pair<int, int> LantuControl::GetTiaozhanCount() const {
  const auto& info = model->lantu_info;
  // Once the season has ended, its cards no longer count.
  if (!info || TimeUtils::GetServerTimeSec() > info->end_time) return {0, 0};
  int done = 0;
  int daily = 0;
  for (const Ref<LantuTask>& card : info->tasks) {
    if (card->status == 1) ++done;
    // A finished daily card counts in both figures. An unfinished one with status 0 counts as
    // daily while _check_daily_task is set.
    if (card->order > kDailyOrder && (card->status == 1 || (card->status == 0 && _check_daily_task))) ++daily;
  }
  return {done, daily};
}

// Progress within the current level: the stars gained since the level before, and the stars this
// level spans. With levels at 10, 20 and 30 stars, a player with 25 is on level 3 and gets 5 of
// 10.
std::pair<int, int> LantuControl::GetLantuVisionStar() const {
  const auto& info = model->lantu_info;
  const auto& rows = DB::LantuVisionBaseList;
  if (!info || rows.empty()) return {0, 0};
  const int32_t star = info->vision->star;
  const Ref<entity::LantuVisionBase> next = rows.Find([&](const auto& row) { return row->star_num > star; });
  // With every level reached, the last one stays the current level.
  const int32_t level = next ? next->level : rows.back()->level;
  const Ref<entity::LantuVisionBase> current = rows.Find([&](const auto& row) { return row->level == level; });
  const int32_t spans_to = current ? current->star_num : 0;
  const Ref<entity::LantuVisionBase> before = rows.Find([&](const auto& row) { return row->level == level - 1; });
  // The first level has no row before it, so its count starts from 0: 5 stars give 5 of 10.
  if (before) return {star - before->star_num, spans_to - before->star_num};
  return {star, spans_to};
}

int LantuControl::GetStarCanGet() const {
  const auto& info = model->lantu_info;
  if (!info) return 0;
  const int32_t figure = info->vision_star.value_or(0);
  if (IsVisionBuy()) return figure;
  // The days begun since the start, counted in single precision as the season's figures are.
  const float days = static_cast<float>(TimeUtils::GetServerTimeSec() - info->start_time) / kSecondsPerDay;
  // A day that has begun counts in full: 200000 seconds are 2.31 days, so 3, and a daily figure of
  // 10 gives 30.
  return static_cast<int>(std::ceil(days)) * figure;
}

int LantuControl::GetStarWillGet() const {
  const auto& info = model->lantu_info;
  if (!info) return 0;
  // Divided in whole numbers before the multiplication, so only full days count: 200000 seconds
  // left give 2 days, and a figure of 10 gives 20. The cast keeps the float constant from turning
  // this into a fraction.
  return (info->refresh_time - TimeUtils::GetServerTimeSec()) / static_cast<int32_t>(kSecondsPerDay) *
         info->vision_star.value_or(0);
}

bool LantuControl::IsVisionRewardCanGet() const {
  const auto& info = model->lantu_info;
  if (!info) return false;
  const VisionInfo& vision = *info->vision;
  const auto& rows = DB::LantuVisionBaseList;
  // Null for a level that the table lacks, so each row is tested before its stars are read.
  const auto of_level = [&](int32_t level) { return rows.Find([&](const auto& row) { return row->level == level; }); };
  const Ref<entity::LantuVisionBase> bought_row = of_level(vision.vision_reward_level);
  const Ref<entity::LantuVisionBase> common_row = of_level(vision.reward_level);
  if (IsVisionBuy() && bought_row && common_row && vision.star >= bought_row->star_num) return true;
  return common_row && vision.star >= common_row->star_num;
}

bool LantuControl::IsVisionTiaozhanCanGet() const {
  // Also covers a missing lantu_info, which the next line reads without a test.
  if (!IsVisionBuy()) return false;
  const DateTime last = TimeUtils::GetTimeFromStamp(model->lantu_info->vision->last_day_vision_tm.value_or(0));
  const DateTime today = TimeUtils::GetServerTimeAsDateTime();
  // Compares calendar days, not a span of 24 hours: a last time at 23:59 allows the next at 00:01.
  // The year is compared too, since the same day number returns each year. A missing time reads as
  // stamp 0, far from today, and gives true.
  return last.Year() != today.Year() || last.DayOfYear() != today.DayOfYear();
}

void LantuControl::UpdateRedFlag(bool check_panel) {
  const int levels = GetRewardRedflagCount();
  const Ref<LantuMainPanel> window = FindOne<LantuMainPanel>();
  // The window's own mark shows the level rewards alone; the finished cards are added for the bar
  // further down.
  if (check_panel && window && window->Visible()) {
    window->SetActive("tap_group/reward/number", levels >= 1);
    if (levels >= 1) window->SetText("tap_group/reward/number/Text", levels);
  }
  const auto [done, daily] = GetTiaozhanCount();
  const Ref<LeftBottomLogic> bar = PluginMM::mainUI ? PluginMM::mainUI->leftbottom : nullptr;
  if (!bar || !bar->Visible()) return;
  // The plain dot is cleared first, so that it does not stand beside the number. It comes back at
  // the end when there is nothing to count but a daily card is open.
  LeftBottomLogic::AddRedFlags(LeftBottomMenuType::Lantu, false);
  if (done + levels >= 1) {
    bar->SetActive("lantu/number", true);
    bar->SetText("lantu/number/Text", done + levels);
    return;
  }
  bar->SetActive("lantu/number", false);
  if (daily >= 1 && _check_daily_task) LeftBottomLogic::AddRedFlags(LeftBottomMenuType::Lantu, true);
}

void LantuControl::HandleRecvLantuInfo() {
  UpdateRedFlag(true);
  // Once the purchase is in the info, the wish card window has served its turn and is hidden.
  if (IsVisionBuy()) HideOne<LantuWishCardPanel>();
}

}  // namespace dravik
