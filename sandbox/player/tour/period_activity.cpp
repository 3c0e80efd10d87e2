// The period activities from home's strip of activity icons: the festival's entrance once it has started, the announced
// activity's card, and the festival's ladder from its entrance.

#include "core/module/plugin_mm.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/period_activity_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "net/records/active.h"
#include "sandbox/player/tour.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {

namespace {

constexpr int kFestival = 7;

/// The festival starts a minute after the account's creation: the clock moves on past its start.
void WaitForTheFestival(ClientDriver& driver) {
  const PeriodActivityModel& activities = *PluginMM::period_activity->model;
  driver.WaitUntil("the activities' list", [&] { return activities.ActiveList != nullptr; });
  const Ref<PackActive::ActiveList> festival =
      activities.ActiveList->Find([](const auto& entry) { return entry->active_id == kFestival; });
  const int left = festival->start_time - TimeUtils::GetServerTimeSec();
  if (left >= 0) driver.AdvanceServerClock(left + 1);
}

Ref<PeriodActivityEnterPanel> OpenTheFestival(ClientDriver& driver) {
  WaitForTheFestival(driver);
  driver.Tap("active_7");
  return driver.WaitForPanel<PeriodActivityEnterPanel>();
}

}  // namespace

TOUR_STEP(PeriodActivityEnterPanel) { return OpenTheFestival(driver); }

TOUR_STEP(PeriodActivityYuRePanel) {
  driver.Tap("active_8");
  return driver.WaitForPanel<PeriodActivityYuRePanel>();
}

TOUR_STEP(ActiveTollgateMainPanel) {
  OpenTheFestival(driver);
  driver.Tap("activity_tiaozhan");
  return driver.WaitForPanel<ActiveTollgateMainPanel>();
}

}  // namespace dravik::sandbox
