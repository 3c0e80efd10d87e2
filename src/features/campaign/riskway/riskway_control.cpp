#include "features/campaign/riskway/riskway_control.h"

#include "features/campaign/riskway/riskway_panel.h"

namespace dravik {

// TODO(campaign): ask for both tracks at the first entry, and follow the progress for the red dot.
void RiskwayControl::OnAppInit() {}

// TODO(campaign): show the window once its layout exists.
void RiskwayControl::ShowMainPanel() {}

// TODO(campaign): the tracks' queries.
bool RiskwayControl::AllRewardFetch() const { return true; }
int32_t RiskwayControl::GetTimeRewardExpire() const { return 0; }
bool RiskwayControl::HasReddot() const { return false; }
void RiskwayControl::SetMainUIRiskIcon(const Weak<SceneObject>& icon) {}
void RiskwayControl::UpdateRiskReddot() {}

}  // namespace dravik
