// The sign-in activity's window, from the main screen's top-right "sign".

#include "features/task/sign/sign_panel_new.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

TOUR_STEP(SignPanelNew) {
  driver.Tap(driver.WaitForNode("sign"));
  return driver.WaitForPanel<SignPanelNew>();
}

}  // namespace dravik::sandbox
