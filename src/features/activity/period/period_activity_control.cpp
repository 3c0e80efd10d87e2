#include "features/activity/period_activity_control.h"

#include "data/db/tables/activity.h"
#include "data/db/tables/tollgate.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_messages.h"
#include "net/records/active.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace ActiveDefs;

constexpr int kSecondsPerMinute = 60;

// TODO(activity): ask for the list once online and at each new day, and answer a new list.
void PeriodActivityControl::OnAppInit() {}

const PackActive::ActiveList* PeriodActivityControl::FindActivity(int activity_id) const {
  if (!model->ActiveList) return nullptr;
  for (const Ref<PackActive::ActiveList>& entry : *model->ActiveList) {
    if (entry->active_id == activity_id) return entry.get();
  }
  return nullptr;
}

Ref<entity::ActiveEntraceFunction> PeriodActivityControl::GetAcitveDetail(int activity_id, int sort_id) const {
  const Ref<entity::ActiveEntraceBase> activity = DB::ActiveEntraceBaseMap.Find(activity_id);
  if (!activity) return nullptr;
  for (const Ref<entity::ActiveEntraceFunction>& row : DB::ActiveEntraceFunctionList) {
    if (row->active_suit_id == activity->active_suit_id && row->sort_id == sort_id) return row;
  }
  return nullptr;
}

bool PeriodActivityControl::GetActiveFuncTimeInfo(int activity_id, int sort_id, int& start_time, int& end_time) const {
  start_time = end_time = 0;
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  if (!activity) return false;
  start_time = activity->start_time;
  end_time = activity->end_time;
  const Ref<entity::ActiveEntraceFunction> row = GetAcitveDetail(activity_id, sort_id);
  if (!row) return false;
  start_time += row->start_time * kSecondsPerMinute;
  if (row->duration > 0) end_time = start_time + row->duration * kSecondsPerMinute;
  return true;
}

int PeriodActivityControl::GetActiveFuncStartTime(int activity_id, int sort_id) const {
  int start = 0;
  int end = 0;
  return GetActiveFuncTimeInfo(activity_id, sort_id, start, end) ? start : 0;
}

bool PeriodActivityControl::IsActiveFuncStart(int activity_id, int sort_id, int& left_time) const {
  left_time = 0;
  int start = 0;
  int end = 0;
  if (!GetActiveFuncTimeInfo(activity_id, sort_id, start, end)) return false;
  const int now = TimeUtils::GetServerTimeSec();
  if (now >= start) return true;
  left_time = start - now;
  return false;
}

bool PeriodActivityControl::IsActiveFuncStart(int activity_id, int sort_id) const {
  int left_time = 0;
  return IsActiveFuncStart(activity_id, sort_id, left_time);
}

bool PeriodActivityControl::IsActiveFuncEnd(int activity_id, int sort_id) const {
  int start = 0;
  int end = 0;
  return GetActiveFuncTimeInfo(activity_id, sort_id, start, end) && end < TimeUtils::GetServerTimeSec();
}

bool PeriodActivityControl::IsActiveFuncOpen(int activity_id, int sort_id) const {
  int start = 0;
  int end = 0;
  if (!GetActiveFuncTimeInfo(activity_id, sort_id, start, end)) return false;
  const int now = TimeUtils::GetServerTimeSec();
  return start <= now && now <= end;
}

bool PeriodActivityControl::IsActiveStart(int activity_id, int& left_time) const {
  left_time = 0;
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  if (!activity) return false;
  const int now = TimeUtils::GetServerTimeSec();
  if (now >= activity->start_time) return true;
  left_time = activity->start_time - now;
  return false;
}

bool PeriodActivityControl::IsActiveEnd(int activity_id) const {
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  return activity && TimeUtils::GetServerTimeSec() >= activity->end_time;
}

int PeriodActivityControl::GetActAwardTime(int activity_id) const {
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  if (!activity) return 0;
  return activity->left_time.value_or(activity->end_time);
}

bool PeriodActivityControl::IsAchieveGot(int act_id, int tollgate_id) const {
  if (!GetAcitveDetail(act_id, ACTiVE_SORT_ID_FOR_TOLLGATE)) return false;
  const auto record = model->Act_Tollgate_Map.find(act_id);
  if (record == model->Act_Tollgate_Map.end() || !record->second->active_tollgates) return false;
  for (const Ref<PackTollgate::ActiveTollgate>& stage : *record->second->active_tollgates) {
    if (stage->id == tollgate_id) return stage->achieve.value_or(0) > 0;
  }
  return false;
}

SharedArray<Ref<ActivityGiftInfo>> PeriodActivityControl::GetActivityGiftInfo(int activity_id) const {
  int start = 0;
  int end = 0;
  if (!GetActiveFuncTimeInfo(activity_id, ACTiVE_SORT_ID_FOR_GIFT, start, end)) return nullptr;
  const Ref<entity::ActiveEntraceFunction> row = GetAcitveDetail(activity_id, ACTiVE_SORT_ID_FOR_GIFT);
  SharedArray<Ref<ActivityGiftInfo>> offers;
  if (!row->active_params) return offers;
  for (const Value& entry : *row->active_params) {
    if (!offers) offers = Array<Ref<ActivityGiftInfo>>();
    try {
      const auto number = [&](int index) { return ConvertUtils::ToInt(entry[index].ToString()); };
      const auto offer = New<ActivityGiftInfo>();
      offer->gift_id = number(0);
      offer->start_time = start + number(1) * kSecondsPerMinute;
      offer->end_time = offer->start_time + number(2) * kSecondsPerMinute;
      offers->push_back(offer);
    } catch (const std::exception&) {
      // An entry that is not a list of three is left out.
    }
  }
  return offers;
}

// TODO(activity): the red dots of the activities' functions.
bool PeriodActivityControl::HasRedDot(int activity_id) const { return false; }
bool PeriodActivityControl::HasRedDot(int activity_id, int sort_id) const { return false; }
bool PeriodActivityControl::HasTollgteRedDot(int act_id) const { return false; }
bool PeriodActivityControl::HasSummonRedDot(int act_id) const { return false; }

// TODO(activity): the entrance, the stage windows and their way back after a fight.
bool PeriodActivityControl::IsActPanelVisbale() const { return false; }
void PeriodActivityControl::RequestServerInfo() { model->RequestActivityInfo(); }
Ref<PeriodActivityEnterPanel> PeriodActivityControl::ShowActityPanel(int activity_id) { return nullptr; }
Ref<MyPanel2> PeriodActivityControl::CheckFirstShowPanel() { return nullptr; }
void PeriodActivityControl::ShowTollgatePanel(int activity_id) {}
void PeriodActivityControl::ShowTollgateResultPanel() {}
void PeriodActivityControl::ShowLastActivityPanel() {}
void PeriodActivityControl::ShowLastTollgatePanel() {}
void PeriodActivityControl::ShowLastAdventurePanel() {}

}  // namespace dravik
