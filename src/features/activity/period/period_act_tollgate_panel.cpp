/*
 * Lists an activity's stages with their locks, points and achievements, and sums up what their
 * first clears have given. UpdateUI rebuilds everything from the activity's table row and the
 * server's stage records. The opening times are worked out along with the summons' progress, and
 * both the list items and the taps then read them from _tollgate_time. A countdown task runs on
 * the lock of the next stage until it opens. Updates of the score awards touch only the award
 * button's dot.
 */
#include "features/activity/period/period_act_tollgate_panel.h"

#include <algorithm>

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/period/period_activity_model.h"
#include "features/bag/item_utils.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_messages.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace ActiveDefs;

namespace {

/// The equipment summons that the stages' first clears promise.
constexpr int32_t kSummonItems[] = {21010259, 21010323};
constexpr int kMaxPointsWithAchievement = 1200;
constexpr int kMaxPoints = 1000;
constexpr int kStars = 5;
constexpr int kTollgateSecondsPerMinute = 60;

PeriodActivityControl& Activities() { return *PluginMM::period_activity; }

// Lets callers loop over a null list, which reads as one shared empty array.
const Array<Value>& EntriesOf(const ValueList& entries) {
  static const Array<Value> kNone;
  return entries ? *entries : kNone;
}

/// A stage entry is a stage id and its opening, in minutes after the activity's own.
bool IsStageEntry(const Value& entry) { return entry.IsList() && entry.AsList()->size() >= 2; }
int StageOf(const Value& entry) { return ConvertUtils::ToInt(entry[0].ToString()); }
int OffsetOf(const Value& entry) { return ConvertUtils::ToInt(entry[1].ToString()); }

// Values below 2, zero included, share the first icon: 0 and 1 give icon 1, while 3 gives icon 3.
std::string DifficultyIcon(const entity::TollgateBase& stage) {
  return ActiveBossControl::GetDifficultIcon(stage.function_value1 < 2 ? 1 : stage.function_value1);
}

}  // namespace

PeriodActTollgatePanel::PeriodActTollgatePanel(int activity_id, int style_id)
    : MyPanel2({.tree = Format("period_act_{0}_tollgate", style_id), .uncheck_show_hide_time = true}),
      ActivityID(activity_id) {
  // New award data redraws the dot alone, so the stage list, its scroll position and a running
  // countdown are left as they are.
  RefreshOn(PluginMM::activity_award->model->OnDataUpdate, &PeriodActTollgatePanel::UpdateAwardDot);
  ClickOn("btn_reward", {this, [this] { PluginMM::activity_award->ShowPanel(ActivityID); }});
  ClickOn("btn_toplist", {this, [this] { ActiveBossTopListPanel::ShowPanel(ActivityID, 1); }});
  ClickOnData(&PeriodActTollgatePanel::ClickStage);
}

void PeriodActTollgatePanel::OnRefresh() {
  UpdateUI();
  UpdateAwardDot();
}

void PeriodActTollgatePanel::UpdateAwardDot() {
  constexpr std::string_view kFlag = "PeriodActTollgatePanel/btn_reward";
  if (PluginMM::activity_award->model->haveRedflag(ActivityID)) {
    AddFlag(kFlag, -40, -30);
  } else {
    RemoveFlag(kFlag);
  }
}

void PeriodActTollgatePanel::UpdateUI() {
  // The countdown holds a lock inside the list that is about to be refilled, so it stops before
  // the state it was started from is cleared.
  StopTask("count");
  _tollgate_time.clear();
  _tollgate_info = nullptr;
  const Ref<entity::ActiveEntraceFunction> row = Activities().GetAcitveDetail(ActivityID, ACTiVE_SORT_ID_FOR_TOLLGATE);
  if (!row) return Hide();
  // A param of 1 marks an activity with scores: it shows the award and ranking buttons here and
  // the points text in OnInitItem.
  SetActive("btn_reward", row->param == 1);
  SetActive("btn_toplist", row->param == 1);
  const auto& records = Activities().model->Act_Tollgate_Map;
  if (const auto found = records.find(ActivityID); found != records.end()) _tollgate_info = found->second;
  // The place in the order matters: this reads _tollgate_info, set just above, and fills
  // _tollgate_time, which OnInitItem needs for the locks when the list is filled below.
  UpdateSummonEquipProgress();

  _next_tollgate = nullptr;
  Array<Ref<entity::TollgateBase>> shown;
  for (const Value& entry : EntriesOf(row->active_params)) {
    // An entry without its opening was logged with the summons' progress, and is passed over.
    if (!IsStageEntry(entry)) continue;
    const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[StageOf(entry)];
    if (!stage) continue;
    const bool played = _tollgate_info && _tollgate_info->active_tollgates &&
                        _tollgate_info->active_tollgates->Any([&](const auto& r) { return r->id == stage->id; });
    // Played stages are all shown, but only the first unplayed one. With stages 1 to 4 and records
    // for 1 and 3, the list holds 1, 2 and 3, stage 2 becomes the next, and stage 4 stays out.
    if (played) {
      shown.push_back(stage);
    } else if (!_next_tollgate) {
      _next_tollgate = stage;
      shown.push_back(stage);
    }
  }
  const Weak<List> list = _stages;
  list->UpdateItems(shown, {this, &PeriodActTollgatePanel::OnInitItem}, 1);
  if (_next_tollgate) {
    if (const Weak<SceneObject> item = list->FindItemByData(Value(_next_tollgate))) {
      FindChild<ScrollRect>("scroll_rect_info")->MoveToTarget(item, true, false);
    }
  }
  SetActive("btn_toplist/icon_quality", false);
}

void PeriodActTollgatePanel::UpdateSummonEquipProgress() {
  const Ref<entity::ActiveEntraceFunction> row = Activities().GetAcitveDetail(ActivityID, ACTiVE_SORT_ID_FOR_TOLLGATE);
  const auto& list = Activities().model->ActiveList;
  const Ref<PackActive::ActiveList> activity =
      list ? list->Find([&](const auto& entry) { return entry->active_id == ActivityID; }) : nullptr;
  // The row gives the entries and the activity gives the start time, so without either there is
  // nothing to compute and _tollgate_time stays empty.
  if (!row || !activity) return;
  int total = 0;
  int collected = 0;
  int achievement_stages = 0;
  int achieved = 0;
  for (const Value& entry : EntriesOf(row->active_params)) {
    if (!IsStageEntry(entry)) {
      Log::LogError("activity {0}: the stage entry {1} is no [stage id, offset]", ActivityID, entry.ToString());
      continue;
    }
    const int id = StageOf(entry);
    // The entry's offset and the row's start are minutes, while the activity's start is in
    // seconds. With a start of 1000000, a row start of 60 and an offset of 1440, the stage opens
    // at 1000000 + 1500 * 60 = 1090000.
    _tollgate_time[id] = activity->start_time + (OffsetOf(entry) + row->start_time) * kTollgateSecondsPerMinute;
    const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[id];
    if (!stage) continue;
    const Ref<PackTollgate::ActiveTollgate> record =
        _tollgate_info && _tollgate_info->active_tollgates
            ? _tollgate_info->active_tollgates->Find([&](const auto& r) { return r->id == id; })
            : nullptr;
    if (stage->achieve_id > 0) {
      ++achievement_stages;
      // The achievement value is optional in the record; an absent one counts as 0, which is not
      // achieved.
      if (record && record->achieve.value_or(0) > 0) ++achieved;
    }
    if (!stage->first_reward_equips_list) continue;
    for (const Value& reward : *stage->first_reward_equips_list) {
      if (!ItemUtils::IsItemPair(reward)) {
        Log::LogError("stage {0}: the first-clear reward {1} is no [item id, count]", id, reward.ToString());
        continue;
      }
      const int item = ConvertUtils::ToInt(reward[0].ToString());
      if (std::ranges::find(kSummonItems, item) == std::end(kSummonItems)) continue;
      const int count = ConvertUtils::ToInt(reward[1].ToString());
      // A stage adds the count of its first summons item, and the break below ends its search. A
      // cleared stage with 1 and an uncleared one with 2 give "1/3". Having a record is what
      // counts as cleared.
      total += count;
      if (record) collected += count;
      break;
    }
  }
  SetText("stage_info/normal_progress/Text", Format("{0}/{1}", collected, total));
  // With no summons among the rewards the total is 0, and the bar is set to empty instead of
  // dividing by it.
  _sigils->SetValue(total < 1 ? 0.F : static_cast<float>(collected) / static_cast<float>(total));
  for (int i = 1; i <= kStars; ++i) {
    const Weak<SceneObject> star = FindChild(Format("stage_info/starbox/star{0}", i));
    // Stars show counts, not particular stages. With 3 achievement stages and 2 achieved, stars 1
    // and 2 are lit, star 3 is gray, and stars 4 and 5 are hidden. Achievements beyond the fifth
    // star have no star of their own.
    star->SetActive(i <= achievement_stages);
    if (i <= achievement_stages) {
      mygui_ext::SetSprite(star, i > achieved ? "tollgate/icon_chengjiu_star_gray" : "tollgate/icon_chengjiu_star");
    }
  }
}

void PeriodActTollgatePanel::OnInitItem(Weak<SceneObject> item, Ref<entity::TollgateBase> stage) {
  mygui_ext::SetData(item, Value(stage));
  const Ref<PackTollgate::ActiveTollgate> record =
      _tollgate_info && _tollgate_info->active_tollgates
          ? _tollgate_info->active_tollgates->Find([&](const auto& r) { return r->id == stage->id; })
          : nullptr;
  mygui_ext::SetText(item, "Text1", stage->title);
  mygui_ext::SetText(item, "Text3", Format("#577{0}", stage->vit));
  const Weak<SceneObject> achievement = mygui_ext::FindChild(item, "icon_chengjiu");
  achievement->SetActive(stage->achieve_id >= 1);
  if (stage->achieve_id >= 1) rect_ext::SetGrayAll(achievement, !(record && record->achieve.value_or(0) > 0));
  mygui_ext::SetActive(item, "icon_get", record != nullptr);
  const Ref<entity::ActiveEntraceFunction> row = Activities().GetAcitveDetail(ActivityID, ACTiVE_SORT_ID_FOR_TOLLGATE);
  const int max_points = stage->achieve_id >= 1 ? kMaxPointsWithAchievement : kMaxPoints;
  // Without scores this gives an empty string, which also wipes any text left in an item that is
  // drawn again.
  const auto points = [&](int point) {
    return row && row->param == 1 ? Format("{0}{1}/{2}", DifficultyIcon(*stage), point, max_points) : std::string();
  };
  const Weak<SceneObject> lock = mygui_ext::FindChild(item, "lock");
  // A record means the stage was played, so its opening time no longer matters: the lock goes and
  // the stage's own points are shown.
  if (record) {
    lock->SetActive(false);
    mygui_ext::SetText(item, "Text2", points(record->point));
    return;
  }
  const auto time = _tollgate_time.find(stage->id);
  if (time == _tollgate_time.end() || time->second < TimeUtils::GetServerTimeSec()) {
    lock->SetActive(false);
  } else {
    lock->SetActive(true);
    // One task name is enough, because UpdateUI lists at most one unplayed stage and a played one
    // has returned above.
    StartTask("count", CountTime(lock, time->second));
  }
  mygui_ext::SetText(item, "Text2", points(0));
}

Routine PeriodActTollgatePanel::CountTime(Weak<SceneObject> lock, int expire) {
  mygui_ext::SetActive(lock, "pic", true);
  mygui_ext::SetActive(lock, "Text", true);
  // Gone as the stage opens, when a tap already enters it.
  co_yield Task::Call(Countdown::RunUntilZero(mygui_ext::FindChild(lock, "Text"), expire, &Countdown::WriteClock));
  // The lock is a weak reference, and the item may have gone during the wait, so it is tested
  // again before use.
  if (lock) lock->SetActive(false);
}

void PeriodActTollgatePanel::ClickStage(const Ref<entity::TollgateBase>& stage) {
  // The limit is checked before the opening time, so a player at the limit gets that tip even for
  // a stage that is still locked.
  if (PeriodActivityEnterPanel::IsTollgateLimit(ActivityID)) {
    BaseMM::notice->ShowTip(PeriodActivityEnterPanel::TollgateLimitTip(ActivityID));
    return;
  }
  const auto time = _tollgate_time.find(stage->id);
  if (time == _tollgate_time.end()) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // The opening second itself counts as open. For a stage opening at 5000, a tap at 5000 enters
  // it, while a tap at 4940 shows a tip with the 60 seconds left.
  if (now >= time->second) {
    TollgateEnterPanel::ShowPanel(stage->id, ActivityID);
  } else {
    BaseMM::notice->ShowTip(
        Lang::GetString("period_tollgate_unopen", stage->title, LangUtils::GetTimeStr(time->second - now)));
  }
}

}  // namespace dravik
