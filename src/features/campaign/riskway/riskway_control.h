#pragma once

#include "core/module/module.h"
#include "features/campaign/riskway/riskway_model.h"

namespace dravik {

class RiskwayPanel;
class SceneObject;

/// The milestones' window, their red dot and the main screen's icon for them.
class RiskwayControl : public Control {
 public:
  void OnAppInit() override;

  void ShowMainPanel();
  /// Every milestone and every timed reward is fetched, so the icon goes.
  bool AllRewardFetch() const;
  /// Server seconds from which the next timed reward can be fetched while any remain, else 0.
  int32_t GetTimeRewardExpire() const;
  /// A timed reward is ready, or a reached milestone waits.
  bool HasReddot() const;
  /// Dresses the main screen's icon for the next milestone: its hero's head or its picture.
  void SetMainUIRiskIcon(const Weak<SceneObject>& icon);
  void UpdateRiskReddot();

  const Ref<RiskwayModel> model = NewModel<RiskwayModel>(this);

 private:
  Ref<RiskwayPanel> _panel;
  bool _has_risk_red_dot = false;
};

}  // namespace dravik
