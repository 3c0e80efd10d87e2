/*
 * Shows the outcome of a won activity stage: the points gained, a rise in rank, and a bar that
 * climbs through the activity's score awards. OnShow reads the finish message from the tollgate
 * model and chooses between leaving the scene, the plain pass rewards and the scored view.
 * OnRefresh fills the texts from the same message, and both rely on Scored() for that choice, so
 * they agree. ScoreCycle then plays the bar as a task. `_activity_id` links the parts: OnShow sets
 * it, and the reward button and the plain rewards use it.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/period_act_tollgate_panel.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/shop/charge/charge_control.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/back_key.h"
#include "ui/widgets/image/image.h"
#include "util/convert/convert_utils.h"

namespace dravik {

namespace {

// Milliseconds the bar rests at the old score before its first move; later segments start without
// a pause.
constexpr int kFirstWaitMs = 2000;
constexpr float kEffectSeconds = 3;
/// Bar lengths per second; a short segment is given half a second at least.
constexpr float kBarSpeed = 1;
constexpr float kShortSegment = 0.5F;

std::string Points(const std::string& icon, int points) { return Format("{0}{1}", icon, points); }

}  // namespace

// Kept by the controller between results, as the campaign's finish shows it again for each won stage.
PeriodActTollgateResultPanel::PeriodActTollgateResultPanel()
    : MyPanel2({.tree = "period_act_1_tollgate_result", .uncheck_show_hide_time = true}) {
  ClickOn("btn_next", &PeriodActTollgateResultPanel::ShowNormalResult);
  // Does nothing while `_activity_id` is 0, which is the case until OnShow has found the
  // activity's part of the message.
  ClickOn("btn_reward", {this, [this] {
    if (_activity_id > 0) PluginMM::activity_award->ShowPanel(_activity_id);
  }});
}

void PeriodActTollgateResultPanel::ShowNormalResult() {
  SetActive("info", false);
  TollgatePassRewardPanel::ShowPanel(true, _activity_id);
}

/// The stage's points, where its activity scores them; null where the plain pass rewards stand for the result.
const PackTollgate::TollgateActiveFinishInfo* PeriodActTollgateResultPanel::Scored() {
  // The returned pointer leads into the model's message and lasts only as long as that message is
  // held, so use it at once and do not store it.
  const Ref<PackTollgate::M2C_TOLLGATE_FINISH>& finish = PluginMM::tollgate->model->finish_info;
  if (!finish || !finish->active_finish) return nullptr;
  const PackTollgate::TollgateActiveFinishInfo& active = *finish->active_finish;
  const auto function =
      PluginMM::period_activity->GetAcitveDetail(active.active_id, ActiveDefs::ACTiVE_SORT_ID_FOR_TOLLGATE);
  // A missing row still counts as scored; only a row whose param is 0 turns the points view off.
  return function && function->param == 0 ? nullptr : &active;
}

void PeriodActTollgateResultPanel::OnShow() {
  // The panel outlives a single result, so the former activity's id has to go before an early
  // return can pass it on.
  _activity_id = 0;
  BackKey::TakeWhileShown(this);
  const Ref<PackTollgate::M2C_TOLLGATE_FINISH> finish = PluginMM::tollgate->model->finish_info;
  if (!finish) {
    Log::LogError("act tollgate result is null");
    Hide();
    return PluginMM::scene->LeaveCurrentScene();
  }
  const Ref<PackTollgate::TollgateActiveFinishInfo>& active = finish->active_finish;
  // Here `_activity_id` is still 0, so the pass rewards open without an activity.
  if (!active) {
    Log::LogError("没有活动关卡数据");
    return ShowNormalResult();
  }
  // Set ahead of the Scored() test, so that the plain rewards of an unscored activity still
  // receive its id.
  _activity_id = active->active_id;
  if (!Scored()) return ShowNormalResult();
  // Absent win or perfect points count as 0: 10 for the win, no perfect value and 5 for the
  // achievement give 15. ScoreCycle subtracts this sum from the total to find where the bar
  // begins.
  const int gained =
      active->acitve_win_point.value_or(0) + active->active_perfect_point.value_or(0) + active->active_achieve_point;
  StartTask("score_cycle", ScoreCycle(active->active_id, gained));
}

void PeriodActTollgateResultPanel::OnRefresh() {
  const PackTollgate::TollgateActiveFinishInfo* active = Scored();
  if (!active) return;
  const int win = active->acitve_win_point.value_or(0);
  const int perfect = active->active_perfect_point.value_or(0);
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[PluginMM::tollgate->model->finish_info->tollgate_id];
  // Values below 2, 0 included, take the icon of difficulty 1.
  const int difficulty = stage->function_value1 < 2 ? 1 : stage->function_value1;
  const std::string icon = ActiveBossControl::GetDifficultIcon(difficulty);
  const Ref<PackTollgate::ActiveTollgate>& old = active->old_active_tollgate;
  const std::string repeated = Lang::GetString("babel_tip14");

  // Zero points have two readings. With points in the earlier record the repeat text appears; with
  // no such record the line shows the icon and 0.
  SetText("result_info/info1/Text2", win == 0 && old && old->point > 0 ? repeated : Points(icon, win));
  SetText("result_info/info2/Text2",
          perfect == 0 && old && old->perfect.value_or(0) > 0 ? repeated : Points(icon, perfect));
  int achieved = 0;
  // A stage without an achievement hides its line, and `achieved` stays 0 so the sum below matches
  // the lines on view.
  if (stage->achieve_id < 1) {
    SetActive("result_info/info3", false);
  } else {
    SetActive("result_info/info3", true);
    const int achieve = active->active_achieve_point;
    if (achieve == 0 && old && old->achieve.value_or(0) > 0) {
      SetText("result_info/info3/Text2", repeated);
    } else {
      SetText("result_info/info3/Text2", Points(icon, achieve));
      achieved = achieve;
    }
  }
  SetText("result_info/score", Lang::GetString("period_act_tollgate_heji", icon, win + perfect + achieved));

  bool ranked = false;
  try {
    const auto rank = PluginMM::active_boss->GetRankInfo(active->active_id, active->difficulty.value_or(0));
    // A smaller rank number is better: going from 12 to 9 shows 3. An equal or worse rank leaves
    // `ranked` false.
    if (rank && active->new_rank < rank->rank_id) {
      SetActive("rank_info", true);
      SetText("rank_info/Text2", rank->rank_id - active->new_rank);
      ranked = true;
    }
  } catch (const std::exception&) {
    // The rank's line is hidden.
  }
  if (!ranked) {
    for (const char* part : {"rank_info/Text1", "rank_info/pic", "rank_info/Text2"}) SetActive(part, false);
  }
}

// Plays one bar segment per award tier, each running from the tier below to its own score. With
// tiers 100, 200 and 300, a total of 250 and 100 gained, the old score is 150: the text climbs
// from 50/100 to 100/100, then from 0/100 to 50/100, and the routine ends.
Routine PeriodActTollgateResultPanel::ScoreCycle(int active_id, int gained) {
  const Weak<SceneObject> obj = _score;
  const Weak<Image> bar = _score_bar;
  const int total = PluginMM::period_activity->model->GetTotalScore(active_id);
  int before = total - gained;
  if (before < 0) Log::LogError("积分错误，总积分{0}， 本次获得积分{1}", total, gained);

  Array<Ref<entity::ScoreAward>> pending;
  Ref<entity::ScoreAward> reached;
  // Rows are taken in table order, so an activity's tiers must be listed by rising score: the last
  // row below the old score becomes the base, and the pending ones play as listed.
  for (const Ref<entity::ScoreAward>& row : DB::ScoreAwardList) {
    if (row->activity_id != active_id) continue;
    if (row->award_score > before) pending.push_back(row);
    if (row->award_score < before) reached = row;
  }
  // No tier lies above the old score, so there is nothing left to fill and the bar is hidden.
  if (pending.empty()) {
    obj->SetActive(false);
    co_return;
  }
  obj->SetActive(true);
  bool first = true;
  const bool card = PluginMM::charge->model->isPlusCardValid();
  const auto show = [&](int value, int need) {
    SetText("jifen_info/icon_jifen/text1", Format("{0}/{1}", value, need));
  };
  for (const Ref<entity::ScoreAward>& row : pending) {
    // A malformed award costs its icon and no more: the error is logged and the segment still
    // plays.
    try {
      const ValueList& awards = card ? row->month_card_plus_awards : row->normal_awards;
      mygui_ext::SetRawImage(_score_award.get(),
                             AtlasNameUtils::GetEquipIcon(ConvertUtils::ToInt((*awards)[0][0].ToString())));
    } catch (const std::exception& error) {
      Log::LogError(error.what());
    }
    // Below the first tier there is no reached row, and the segment counts from 0.
    const int base = reached ? reached->award_score : 0;
    const int need = row->award_score - base;
    float from = ScoreSegmentPart(before, base, row->award_score);
    // A total equal to the tier's score is not final: that segment fills completely and plays the
    // effect.
    const bool is_final = total < row->award_score;
    const float to = is_final ? ScoreSegmentPart(total, base, row->award_score) : 1.F;
    const int shown = is_final ? total : row->award_score;
    bar->set_fillAmount(from);
    show(before - base, need);
    if (first) {
      co_yield kFirstWaitMs;
      first = false;
    }
    // A gap of 0.2 moves at 0.4 per second and so lasts half a second; a gap of 0.8 runs at full
    // speed for 0.8 seconds.
    const float speed = to - from < kShortSegment ? (to - from) * 2 : kBarSpeed;
    while (from < to) {
      from += HostClock::DeltaTime() * speed;
      bar->set_fillAmount(from);
      show(static_cast<int>(from * static_cast<float>(need)), need);
      co_yield 0;
    }
    if (!is_final) {
      BaseMM::partical->PlayOnceEffect(ParticalDef::ID_LANTU_LEVELUP, bar->transform(), {}, kEffectSeconds);
    }
    // The last frame's step can overshoot, so the bar and text are set to their exact end values.
    bar->set_fillAmount(to);
    show(shown - base, need);
    if (is_final) co_return;
    // The filled tier becomes the next segment's base, which makes that bar start empty.
    reached = row;
    before = row->award_score;
  }
}

bool PeriodActTollgateResultPanel::OnPressBack() {
  // Back acts as the next button while the points are on view. Otherwise the press is still
  // reported as handled, but opens nothing.
  if (_info && _info->IsActiveSelf()) ShowNormalResult();
  return true;
}

}  // namespace dravik
