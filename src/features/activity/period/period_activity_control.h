#pragma once

#include <unordered_map>

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/activity/period/period_activity_model.h"

namespace dravik {

class MyPanel2;
class PeriodActivityEnterPanel;
class Task;
namespace entity {
struct ActiveEntraceFunction;
}
namespace PackActive {
struct ActiveList;
}
namespace PackActivityTollgate {
struct B2C_ACTIVITY_TOLLGATE_GET_AWARD;
}

/// One timed gift offer of a period activity. The times are server seconds.
struct ActivityGiftInfo : Object {
  int32_t gift_id = 0;
  int32_t start_time = 0;
  int32_t end_time = 0;
};

/// The activities that run for a period, and their functions (`ActiveDefs::ACTiVE_SORT_ID_FOR_*`), each with its own
/// window of time inside the activity's. Times are server seconds; the tables' offsets are minutes.
class PeriodActivityControl : public Control {
 public:
  void OnAppInit() override;

  // What the activities' features ask. None of these sends anything; an activity that is not listed, or lacks the
  // function, answers false, 0 or null.
  /// The first function row of the activity's suit and that sort.
  Ref<entity::ActiveEntraceFunction> GetAcitveDetail(int activity_id, int sort_id) const;
  /// The function's start and end: the activity's start plus its offset, and its duration or the activity's end.
  bool GetActiveFuncTimeInfo(int activity_id, int sort_id, int& start_time, int& end_time) const;
  int GetActiveFuncStartTime(int activity_id, int sort_id) const;
  /// Now at or past the start; otherwise `left_time` is the seconds until it.
  bool IsActiveFuncStart(int activity_id, int sort_id, int& left_time) const;
  bool IsActiveFuncStart(int activity_id, int sort_id) const;
  /// The end lies before now: at its second the function still runs.
  bool IsActiveFuncEnd(int activity_id, int sort_id) const;
  /// start <= now <= end.
  bool IsActiveFuncOpen(int activity_id, int sort_id) const;
  bool IsActiveStart(int activity_id, int& left_time) const;
  /// Now at or past the activity's end.
  bool IsActiveEnd(int activity_id) const;
  /// The end of the claims: `left_time`, else `end_time`.
  int GetActAwardTime(int activity_id) const;
  /// The activity's stage records hold that stage with its achievement.
  bool IsAchieveGot(int act_id, int tollgate_id) const;
  /// The gift function's offers, made afresh; null without the function or without offers.
  SharedArray<Ref<ActivityGiftInfo>> GetActivityGiftInfo(int activity_id) const;
  /// Any function of the activity has something to do.
  bool HasRedDot(int activity_id) const;
  bool HasRedDot(int activity_id, int sort_id) const;
  /// A stage that has opened and that the player has not played.
  bool HasTollgteRedDot(int act_id) const;
  /// The bag holds the price of one summon of the activity's pool.
  bool HasSummonRedDot(int act_id) const;
  /// The entrance or the stage window is up.
  bool IsActPanelVisbale() const;

  void RequestServerInfo();
  /// The entrance, else the preview card before `entrace_time_second`, else the tip that the activity is over.
  Ref<PeriodActivityEnterPanel> ShowActityPanel(int activity_id);
  /// The entrance of the first running activity, for home's first entry to wait for; or null.
  Ref<MyPanel2> CheckFirstShowPanel();
  void ShowTollgatePanel(int activity_id);
  /// The campaign's finish shows it for a won stage of an activity.
  void ShowTollgateResultPanel();
  /// Back from a fight: the windows of the last activity opened.
  void ShowLastActivityPanel();
  void ShowLastTollgatePanel();
  void ShowLastAdventurePanel();

  /// Raised whenever a red dot of an activity may have changed.
  MyEvent<> EventReddotUpdate;
  /// The look-ups of a function row by its activity's suit and sort so far, each one look-up of an index.
  int64_t DetailLookups() const { return _detail_lookups; }

  const Ref<PeriodActivityModel> model = NewModel<PeriodActivityModel>(this);

 private:
  const PackActive::ActiveList* FindActivity(int activity_id) const;
  /// A new list: the watcher restarts, and the stage records and adventure maps are asked for.
  void OnGetActiveList();
  /// Asks for the list again once the earliest start of a shown activity has passed.
  Routine CheckRefresh(SharedArray<Ref<PackActive::ActiveList>> list);
  void OnRedDotUpdate() { EventReddotUpdate.Invoke(); }
  void OnRedDotUpdate_Award3(int, int) { EventReddotUpdate.Invoke(); }
  void OnRedDotUpdate_Int(int) { EventReddotUpdate.Invoke(); }
  void OnRedDotUpdate_Award2(const Ref<PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_GET_AWARD>&) {
    EventReddotUpdate.Invoke();
  }

  // The last windows opened here, which the way back from a fight and the performance manager ask for: each opens
  // new (`ShowNew`, one per activity), which `FindOne` cannot find.
  Weak<PeriodActivityEnterPanel> _panel;
  Weak<MyPanel2> _tollgate_panel;
  /// The activity whose entrance opened last; 0 before.
  int _last_show_act_id = 0;
  Ref<Task> _active_refresh_task;
  /// The first function row of each (suit, sort), built again when the table's rows change.
  mutable std::unordered_map<int64_t, Ref<entity::ActiveEntraceFunction>> _detail_index;
  mutable const void* _indexed_first = nullptr;
  mutable int _indexed_size = -1;
  mutable int64_t _detail_lookups = 0;
};

}  // namespace dravik
