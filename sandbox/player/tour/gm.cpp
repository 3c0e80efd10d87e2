// The console's log window, by a hold of the main screen's adventure button, and from its settings the statistics.

#include "features/main_ui/stat/stat_panel.h"
#include "sandbox/player/tour/tour.h"
#include "tools/gm_panel.h"

namespace dravik::sandbox {
namespace {

/// Past a whole second of the server's clock, which the hold waits for.
constexpr double kConsoleHold = 2.5;

Ref<GMPanel> OpenLog(ClientDriver& driver) {
  driver.Hold(ClientDriver::CenterOf(driver.WaitForNode("risk")), kConsoleHold);
  return driver.WaitForPanel<GMPanel>();
}

}  // namespace

TOUR_STEP(GMPanel) { return OpenLog(driver); }

TOUR_STEP(StatPanel) {
  OpenLog(driver);
  driver.Tap("setting");
  driver.Tap("stat_setting");
  return driver.WaitForPanel<StatPanel>();
}

// The overlay has no button of its own: the switch that showed it, still on the screen above it, hides it. The log
// page is then left in front, where the console's later lines are typed.
TOUR_CLOSE(StatPanel) {
  ClientDriver::Tap("stat_setting");
  ClientDriver::Tap("log");
}

}  // namespace dravik::sandbox
