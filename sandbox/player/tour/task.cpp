// The achievements, the role window's page "menu_chengjiu", from the head bar's head.

#include "features/role/profile/role_info_panel.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_STEP(Achievements) {
  driver.Tap("head/head");  // The head bar's tappable box, inside its picture's frame.
  const auto info = driver.WaitForPanel<RoleInfoPanel>();
  ClientDriver::WaitUntil("the achievements' tab",
                          [&] { return info->FindChild("menulist/menu_chengjiu", true, false) != nullptr; });
  driver.Tap(info->FindChild("menulist/menu_chengjiu"));
  driver.WaitForNode("achieve_normal2001");
  return info;
}

}  // namespace dravik::sandbox
