/*
 * Answers when a period activity and its functions run, whether they deserve a red dot, and which
 * window to open. The model's server list gives an activity's own times, while the tables give
 * each function's offsets; GetAcitveDetail finds the function's row and GetActiveFuncTimeInfo
 * joins both into server seconds, on which the function time checks rest. Events from other
 * features are passed on as EventReddotUpdate, and listeners then ask HasRedDot for a fresh
 * answer. A new list also triggers follow-up requests and a watcher for the next start. The
 * entrance that opened last is remembered for the way back from a fight.
 */
#include "features/activity/period/period_activity_control.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/time/timer_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/activity_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/store/summon.h"
#include "data/entity/tollgate.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/activity_sign_control.h"
#include "features/activity/period/period_act_tollgate_panel.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/boss/active/active_boss_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "resource/managers/performance_manager.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace ActiveDefs;

constexpr int kSecondsPerMinute = 60;

// Reaches into the models of many other modules, so those must exist before this runs.
void PeriodActivityControl::OnAppInit() {
  // The list is asked for when the player comes online and again at each change of day.
  PluginMM::character->model->EventOnlined.AddLisenter(this, &PeriodActivityControl::RequestServerInfo);
  PluginMM::timer->DayZeroChangeEvent.Add(this, &PeriodActivityControl::RequestServerInfo);
  model->EventActivityUpdate.AddLisenter(this, &PeriodActivityControl::OnGetActiveList);
  PluginMM::tollgate->model->EventTollgateUpdate.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate);
  // The OnRedDotUpdate variants differ only in the arguments their events carry; each raises the
  // same event.
  PluginMM::activity_sign->model->OnSignUpdate.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate_Int);
  PluginMM::activity_award->model->OnDataUpdate.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate);
  PluginMM::active_tollgate->model->RecvGetReward.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate_Award2);
  PluginMM::active_tollgate->model->RecvTollgateList.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate_Award3);
  PluginMM::active_boss->updateRedFlag.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate);
  PluginMM::adventure->model->EventUpdate.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate_Int);
  PluginMM::package->model->OnRecvPackageUpdate.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate);
  model->EventTollgateUpdate.AddLisenter(this, &PeriodActivityControl::OnRedDotUpdate_Int);
  // The id that comes with a jump to this function is used as the activity id.
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_Active, {this, [this](int32_t id) { ShowActityPanel(id); }});
  PerformanceManager::AddFullScreenPanel({this, &PeriodActivityControl::IsActPanelVisbale});
}

void PeriodActivityControl::OnGetActiveList() {
  // Stopped before anything else, even for a null or empty list; otherwise the watcher of the
  // former list would still send its own request.
  if (_active_refresh_task) _active_refresh_task->Stop();
  const SharedArray<Ref<PackActive::ActiveList>> list = model->ActiveList;
  if (!list) return;
  if (!list->empty()) {
    if (!_active_refresh_task) _active_refresh_task = New<Task>(true);
    _active_refresh_task->Start(CheckRefresh(list));
  }
  for (const Ref<PackActive::ActiveList>& entry : *list) {
    model->GetTollgateInfo(entry->active_id);
    const Ref<entity::ActiveEntraceFunction> adventure =
        GetAcitveDetail(entry->active_id, ACTiVE_SORT_ID_FOR_ADVENTURE);
    // For the adventure function a positive param is the id of the map to ask for; 0 means there
    // is none.
    if (adventure && adventure->param > 0) PluginMM::adventure->model->GetAdventureInfo(adventure->param);
  }
}

// Sends at most one request for each list. Later starts are covered when the next list arrives and
// OnGetActiveList runs this again.
Routine PeriodActivityControl::CheckRefresh(SharedArray<Ref<PackActive::ActiveList>> list) {
  // The earliest start of an activity that is shown and has not started: the list is asked for again once it passes.
  const int64_t now = TimeUtils::GetServerTimeSec();
  Optional<int> refresh_time;
  for (const Ref<PackActive::ActiveList>& entry : *list) {
    // With now at 1000 and two visible activities starting at 1200 and 1500, 1200 is kept. One
    // whose entrance time is still ahead, or which has already started, is passed over.
    if (entry->entrace_time < now && now < entry->start_time && (!refresh_time || entry->start_time < *refresh_time)) {
      refresh_time = entry->start_time;
    }
  }
  if (!refresh_time) co_return;
  // A wait for the moment, with no label to count on.
  while (*refresh_time >= TimeUtils::GetServerTimeSec()) co_yield 0;
  // The wait ends only after the start second has gone by: a start at 1200 is asked about at 1201.
  model->RequestActivityInfo();
}

// The pointer leads into the model's list. Do not keep it across a wait or a request, since a new
// list may replace the entry.
const PackActive::ActiveList* PeriodActivityControl::FindActivity(int activity_id) const {
  if (!model->ActiveList) return nullptr;
  for (const Ref<PackActive::ActiveList>& entry : *model->ActiveList) {
    if (entry->active_id == activity_id) return entry.get();
  }
  return nullptr;
}

// Goes from the activity to its suit, then looks up suit and sort in an index instead of scanning
// the rows. Though const, it rebuilds the mutable index without a lock, so keep calls on one
// thread.
Ref<entity::ActiveEntraceFunction> PeriodActivityControl::GetAcitveDetail(int activity_id, int sort_id) const {
  const Ref<entity::ActiveEntraceBase> activity = DB::ActiveEntraceBaseMap.Find(activity_id);
  if (!activity) return nullptr;
  // Suit in the upper 32 bits, sort in the lower: suit 3 and sort 2 give 3 * 2^32 + 2. The mask
  // keeps the sign bits of a negative sort from spilling into the suit.
  const auto key = [](int64_t suit, int64_t sort) { return (suit << 32) | (sort & 0xFFFFFFFF); };
  const auto& rows = DB::ActiveEntraceFunctionList;
  const void* first = rows.empty() ? nullptr : rows[0].get();
  // A reloaded table is recognised by its row count or the address of its first row. The stored
  // size begins at -1, so the first call builds the index even for an empty table.
  if (rows.size() != _indexed_size || first != _indexed_first) {
    // Needed because try_emplace keeps an existing entry: rows from before the reload would
    // otherwise win over the new ones.
    _detail_index.clear();
    // The first row of a suit and sort is the one that counts.
    for (const Ref<entity::ActiveEntraceFunction>& row : rows)
      _detail_index.try_emplace(key(row->active_suit_id, row->sort_id), row);
    _indexed_size = rows.size();
    _indexed_first = first;
  }
  ++_detail_lookups;
  const auto found = _detail_index.find(key(activity->active_suit_id, sort_id));
  return found == _detail_index.end() ? nullptr : found->second;
}

// Check the result before using the times. An unlisted activity leaves both at 0, but a listed one
// that lacks the function returns false with the activity's own times filled in.
bool PeriodActivityControl::GetActiveFuncTimeInfo(int activity_id, int sort_id, int& start_time, int& end_time) const {
  start_time = end_time = 0;
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  if (!activity) return false;
  start_time = activity->start_time;
  end_time = activity->end_time;
  const Ref<entity::ActiveEntraceFunction> row = GetAcitveDetail(activity_id, sort_id);
  if (!row) return false;
  // With the activity starting at 10000, an offset of 60 and a duration of 120, the function runs
  // from 13600 to 20800. A duration of 0 keeps the activity's end; a set one is not cut to it.
  start_time += row->start_time * kSecondsPerMinute;
  if (row->duration > 0) end_time = start_time + row->duration * kSecondsPerMinute;
  return true;
}

int PeriodActivityControl::GetActiveFuncStartTime(int activity_id, int sort_id) const {
  int start = 0;
  int end = 0;
  return GetActiveFuncTimeInfo(activity_id, sort_id, start, end) ? start : 0;
}

// False with `left_time` at 0 means the activity or function is missing; false with a positive
// value means it is yet to start.
bool PeriodActivityControl::IsActiveFuncStart(int activity_id, int sort_id, int& left_time) const {
  left_time = 0;
  int start = 0;
  int end = 0;
  if (!GetActiveFuncTimeInfo(activity_id, sort_id, start, end)) return false;
  const int64_t now = TimeUtils::GetServerTimeSec();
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
  // A missing function yields false here as well, so false does not prove that it is running.
  return GetActiveFuncTimeInfo(activity_id, sort_id, start, end) && end < TimeUtils::GetServerTimeSec();
}

bool PeriodActivityControl::IsActiveFuncOpen(int activity_id, int sort_id) const {
  int start = 0;
  int end = 0;
  if (!GetActiveFuncTimeInfo(activity_id, sort_id, start, end)) return false;
  const int64_t now = TimeUtils::GetServerTimeSec();
  return start <= now && now <= end;
}

bool PeriodActivityControl::IsActiveStart(int activity_id, int& left_time) const {
  left_time = 0;
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  if (!activity) return false;
  const int64_t now = TimeUtils::GetServerTimeSec();
  if (now >= activity->start_time) return true;
  left_time = activity->start_time - now;
  return false;
}

bool PeriodActivityControl::IsActiveEnd(int activity_id) const {
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  // Differs from the functions by one second: for an end of 20800, the activity counts as over at
  // 20800, while a function with that end is still open then and ends at 20801.
  return activity && TimeUtils::GetServerTimeSec() >= activity->end_time;
}

int PeriodActivityControl::GetActAwardTime(int activity_id) const {
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  if (!activity) return 0;
  // This `left_time` is a point in time like `end_time`, not a number of seconds like the outputs
  // of the same name above.
  return activity->left_time.value_or(activity->end_time);
}

bool PeriodActivityControl::IsAchieveGot(int act_id, int tollgate_id) const {
  if (!GetAcitveDetail(act_id, ACTiVE_SORT_ID_FOR_TOLLGATE)) return false;
  // An activity without stage records in the map gives false, the same as an achievement not yet
  // earned.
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
  // Not null: the time look-up above returns true only after finding this same row.
  const Ref<entity::ActiveEntraceFunction> row = GetAcitveDetail(activity_id, ACTiVE_SORT_ID_FOR_GIFT);
  SharedArray<Ref<ActivityGiftInfo>> offers;
  if (!row->active_params) return offers;
  for (const Value& entry : *row->active_params) {
    // Created at the first entry, before it is parsed. Null therefore means that nothing is
    // listed, while entries that all fail to parse give an empty list.
    if (!offers) offers = Array<Ref<ActivityGiftInfo>>();
    try {
      const auto number = [&](int index) { return ConvertUtils::ToInt(entry[index].ToString()); };
      const auto offer = New<ActivityGiftInfo>();
      offer->gift_id = number(0);
      // Both numbers are minutes, the first from the function's start and the second from the
      // offer's. A function start of 13600 with 30 and 60 gives 15400 to 19000.
      offer->start_time = start + number(1) * kSecondsPerMinute;
      offer->end_time = offer->start_time + number(2) * kSecondsPerMinute;
      // Added last, so that an exception while reading a number leaves no half-filled offer in the
      // list.
      offers->push_back(offer);
    } catch (const std::exception&) {
      // An entry that is not a list of three is left out.
    }
  }
  return offers;
}

bool PeriodActivityControl::HasRedDot(int activity_id) const {
  // Covers the sorts between these two constants and stops at the first dot. A new function needs
  // a number inside the range and a case in the switch of the other overload.
  for (int sort = ACTiVE_SORT_ID_FOR_BOSS; sort <= ACTiVE_SORT_ID_FOR_ADVENTURE; ++sort) {
    if (HasRedDot(activity_id, sort)) return true;
  }
  return false;
}

bool PeriodActivityControl::HasRedDot(int activity_id, int sort_id) const {
  // A feature that throws loses its own dot for this call; the loop over the other functions
  // carries on.
  try {
    // Comes before the award case, so an activity still locked behind a campaign stage shows no
    // dot, not even for awards.
    if (PeriodActivityEnterPanel::IsTollgateLimit(activity_id)) return false;
    // The awards can still be claimed once the activity has ended.
    if (sort_id == ACTiVE_SORT_ID_FOR_AWARD) {
      return PluginMM::activity_award->model->haveRedflag(activity_id) ||
             PluginMM::active_tollgate->CheckRewardHasRedflag(activity_id);
    }
    if (!IsActiveFuncOpen(activity_id, sort_id)) return false;
    switch (sort_id) {
      case ACTiVE_SORT_ID_FOR_BOSS: return PluginMM::active_boss->hasBossRedFlag(activity_id) > 0;
      case ACTiVE_SORT_ID_FOR_TOLLGATE: return HasTollgteRedDot(activity_id);
      case ACTiVE_SORT_ID_FOR_SIGN: return PluginMM::activity_sign->model->haveRedFlag(activity_id);
      case ACTiVE_SORT_ID_FOR_HERO: return HasSummonRedDot(activity_id);
      case ACTiVE_SORT_ID_FOR_CHALLENGE: return PluginMM::active_tollgate->CheckTiaozhanRedflag(activity_id);
      case ACTiVE_SORT_ID_FOR_ADVENTURE: return PluginMM::adventure->HasRedDot(activity_id);
      default: return false;
    }
  } catch (const std::exception& error) {
    Log::LogWarning(Format("the red dot of activity {0}, function {1}: {2}", activity_id, sort_id, error.what()));
    return false;
  }
}

bool PeriodActivityControl::HasTollgteRedDot(int act_id) const {
  const Ref<entity::ActiveEntraceFunction> row = GetAcitveDetail(act_id, ACTiVE_SORT_ID_FOR_TOLLGATE);
  const auto record = model->Act_Tollgate_Map.find(act_id);
  const PackActive::ActiveList* activity = FindActivity(act_id);
  if (!row || record == model->Act_Tollgate_Map.end() || !activity || !row->active_params) return false;
  // May be null, in which case every stage counts as not played.
  const auto& played = record->second->active_tollgates;
  for (const Value& entry : *row->active_params) {
    // An entry without its stage and offset, or a stage that the tables lack, is logged and passed over.
    if (!entry.IsList() || entry.AsList()->size() < 2) {
      Log::LogError("activity {0}: the stage entry {1} is no [stage id, offset]", act_id, entry.ToString());
      continue;
    }
    const Ref<entity::TollgateBase>& stage = DB::TollgateBaseMap[ConvertUtils::ToInt(entry[0].ToString())];
    if (!stage) continue;
    if (played && played->Any([&](const auto& p) { return p->id == stage->id; })) continue;
    // Both offsets are added in minutes before the conversion: an activity start of 10000 with
    // offsets 60 and 30 opens the stage at 15400.
    const int open_time =
        activity->start_time + (row->start_time + ConvertUtils::ToInt(entry[1].ToString())) * kSecondsPerMinute;
    // The first stage not yet played decides alone, and later entries are not looked at. This
    // expects the list to be in the order in which stages open.
    return TimeUtils::GetServerTimeSec() >= open_time;
  }
  return false;
}

bool PeriodActivityControl::HasSummonRedDot(int act_id) const {
  const Ref<entity::ActiveEntraceFunction> row = GetAcitveDetail(act_id, ACTiVE_SORT_ID_FOR_HERO);
  if (!row) return false;
  // The meaning of param depends on the sort: for the hero function it is the key of the summon
  // pool.
  const Ref<entity::HeroPool> pool = DB::HeroPoolMap[row->param];
  if (!pool) return false;
  return PluginMM::package->model->GetEquipNumberByID(pool->equip_id) >= pool->equip_num_for_1;
}

bool PeriodActivityControl::IsActPanelVisbale() const {
  // Asks the last opened window of each kind; the weak references do not keep a closed one alive.
  return (_panel && _panel->Visible()) || (_tollgate_panel && _tollgate_panel->Visible());
}

void PeriodActivityControl::RequestServerInfo() { model->RequestActivityInfo(); }

Ref<PeriodActivityEnterPanel> PeriodActivityControl::ShowActityPanel(int activity_id) {
  const Ref<entity::ActiveEntraceBase> base = DB::ActiveEntraceBaseMap[activity_id];
  const PackActive::ActiveList* activity = FindActivity(activity_id);
  const int64_t now = TimeUtils::GetServerTimeSec();
  // `end_time` is not tested, so an activity that is over still opens until its `left_time`, when
  // it has one.
  if (!base || !activity || (activity->left_time && now > *activity->left_time)) {
    BaseMM::notice->ShowTip(Lang::GetString("period_act_hdgq"));
    return nullptr;
  }
  if (now > activity->entrace_time_second) {
    // Remembered only when the entrance really opens; a preview or a tip leaves the former
    // activity in place for the way back.
    _last_show_act_id = activity_id;
    const Ref<PeriodActivityEnterPanel> panel = ShowNew<PeriodActivityEnterPanel>(activity_id, base->canvas_stype_id);
    _panel = panel;
    return panel;
  }
  ShowNew<PeriodActivityYuRePanel>(activity_id, base->canvas_stype_id, activity->start_time);
  return nullptr;
}

Ref<MyPanel2> PeriodActivityControl::CheckFirstShowPanel() {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_Active) || !model->ActiveList) return nullptr;
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<PackActive::ActiveList>& entry : *model->ActiveList) {
    // The first running activity in list order settles it. If its entrance does not open, null is
    // returned and no other is tried.
    if (entry->start_time <= now && now <= entry->end_time) return ShowActityPanel(entry->active_id);
  }
  return nullptr;
}

// Needs an activity that is in the table, since its style is read straight from the row. Times are
// left to the caller.
void PeriodActivityControl::ShowTollgatePanel(int activity_id) {
  const Ref<PeriodActTollgatePanel> panel =
      ShowNew<PeriodActTollgatePanel>(activity_id, DB::ActiveEntraceBaseMap[activity_id]->canvas_stype_id);
  _tollgate_panel = panel;
}

// ShowOne, unlike the ShowNew used for the other windows, so the result panel must clear its own
// state at each showing.
void PeriodActivityControl::ShowTollgateResultPanel() { ShowOne<PeriodActTollgateResultPanel>(); }

void PeriodActivityControl::ShowLastActivityPanel() {
  // Goes through all the checks again: an activity whose claims ran out during the fight ends in
  // the tip.
  if (_last_show_act_id > 0) ShowActityPanel(_last_show_act_id);
}

void PeriodActivityControl::ShowLastTollgatePanel() {
  if (_last_show_act_id > 0) ShowTollgatePanel(_last_show_act_id);
}

void PeriodActivityControl::ShowLastAdventurePanel() {
  // Passes 0 where the entrance's own button passes the seconds until the adventure starts.
  if (_last_show_act_id > 0) PluginMM::adventure->ShowAdventurePanel(_last_show_act_id, 0, false);
}

}  // namespace dravik
