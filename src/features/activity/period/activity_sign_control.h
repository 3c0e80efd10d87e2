#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class ActivitySignControl;
namespace PackActivitySign {
struct M2C_ACTIVITYSIGN_GET_INFO;
struct M2C_ACTIVITYSIGN_SIGN;
}  // namespace PackActivitySign

/// The sign-in calendars of the period activities, by activity: asked for whenever the activities' list comes, for
/// each activity whose sign-in runs.
class ActivitySignModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override { daysignInfoDic.clear(); }

  void SendGetDaySignInfo(int activityid);
  /// `datetime` is the day yyyyMMdd; `use_equip` 1 spends the make-up item on a missed day.
  void SendDaySign(int activityid, int datetime, int use_equip);
  /// The last calendar of the activity, or null.
  Ref<PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO> GetSignInfo(int activityid) const;
  /// A logged-in day of the activity's calendar is still unsigned.
  bool haveNotSignDay(int activityid) const;
  bool haveRedFlag(int activityid) const { return haveNotSignDay(activityid); }

  Weak<ActivitySignControl> control;
  /// The last calendar of each activity.
  std::map<int, Ref<PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO>> daysignInfoDic;
  MyEvent<int> OnSignUpdate;  ///< The activity whose calendar came.

 private:
  void onActivityGet();
  void RecvDaiSignInfo(const Ref<PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO>& reply);
  /// The calendar changes with the next 6353, which the server sends after a sign.
  void OnGetDaySignReward(const Ref<PackActivitySign::M2C_ACTIVITYSIGN_SIGN>& /*reply*/) {}
};

class ActivitySignControl : public Control {
 public:
  /// The activity's calendar, in the look of its style.
  void ShowPanel(int activityid);

  const Ref<ActivitySignModel> model = NewModel<ActivitySignModel>(this);
};

}  // namespace dravik
