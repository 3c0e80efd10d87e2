#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackActivitySign {
struct M2C_ACTIVITYSIGN_GET_INFO;
}

/// The sign-in calendars of the period activities, by activity.
// TODO(activity): the activities' sign-in.
class ActivitySignModel : public Model {
 public:
  void SendGetDaySignInfo(int activityid) {}
  /// `datetime` is the day yyyyMMdd; `use_equip` 1 spends the make-up item on a missed day.
  void SendDaySign(int activityid, int datetime, int use_equip) {}
  /// A day of the activity's calendar is still unsigned.
  bool haveRedFlag(int activityid) const { return false; }

  /// The last calendar of each activity.
  std::map<int, Ref<PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO>> daysignInfoDic;
  MyEvent<int> OnSignUpdate;  ///< The activity whose calendar came.
};

class ActivitySignControl : public Control {
 public:
  // TODO(activity): the sign-in calendar's window.
  void ShowPanel(int activityid) {}

  const Ref<ActivitySignModel> model = NewModel<ActivitySignModel>(this);
};

}  // namespace dravik
