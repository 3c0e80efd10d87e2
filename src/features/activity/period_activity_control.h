#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/activity/period_activity_model.h"

namespace dravik {

class MyPanel2;
namespace entity {
struct ActiveEntraceFunction;
}

/// One timed gift offer of a period activity. The times are server seconds.
struct ActivityGiftInfo : Object {
  int32_t gift_id = 0;
  int32_t start_time = 0;
  int32_t end_time = 0;
};

/// The activities that run for a period, and their functions.
class PeriodActivityControl : public Control {
 public:
  const Ref<PeriodActivityModel> model = NewModel<PeriodActivityModel>(this);
  // TODO(activity): the entrances of the running activities.
  /// The window of the first running activity, or null.
  Ref<MyPanel2> CheckFirstShowPanel() { return nullptr; }
  Ref<entity::ActiveEntraceFunction> GetAcitveDetail(int activity_id, int sort_id) { return nullptr; }
  bool HasRedDot(int activity_id) const { return false; }
  void ShowActityPanel(int activity_id) {}
  void ShowLastActivityPanel() {}
  /// Back from the activity's stages and from its adventure.
  void ShowLastTollgatePanel() {}
  void ShowLastAdventurePanel() {}
  MyEvent<> EventReddotUpdate;
  // TODO(activity): the offers of the activity's gift function.
  SharedArray<Ref<ActivityGiftInfo>> GetActivityGiftInfo(int activity_id) { return nullptr; }
  // TODO(activity): the times of the activity's function.
  bool GetActiveFuncTimeInfo(int activity_id, int sort_id, int& start_time, int& end_time) {
    start_time = end_time = 0;
    return false;
  }
};

}  // namespace dravik
