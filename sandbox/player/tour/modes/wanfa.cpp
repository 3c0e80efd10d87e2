// The game-mode hub from home's bottom bar, and the journey's milestones from its top-right bar. The modes that are not
// built yet say so.

#include "features/campaign/riskway/riskway_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

TOUR_STEP(WanfaMainPanel) {
  driver.Tap("risk");
  return driver.WaitForPanel<WanfaMainPanel>();
}

TOUR_STEP(RiskwayPanel) {
  driver.Tap("riskway");
  return driver.WaitForPanel<RiskwayPanel>();
}

}  // namespace dravik::sandbox
