// The console's log window, by a hold of the main screen's adventure button.

#include "sandbox/player/tour.h"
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

}  // namespace dravik::sandbox
