#pragma once

#include "core/module/module.h"
#include "features/campaign/riskway/riskway_model.h"

namespace dravik {

class RiskwayPanel;
class SceneObject;
namespace entity {
struct HeroBase;
struct RiskWay;
}  // namespace entity

/// The milestones' window, their red dot and the main screen's icon for them.
class RiskwayControl : public Control {
 public:
  void OnAppInit() override;

  Ref<RiskwayPanel> ShowMainPanel();
  /// Every milestone and every timed reward is fetched, so the icon goes.
  bool AllRewardFetch() const;
  /// Server seconds from which the next timed reward can be fetched while any remain, else 0.
  int32_t GetTimeRewardExpire() const;
  /// A timed reward is ready, or a reached milestone waits.
  bool HasReddot() const;
  /// Dresses the main screen's icon for the next milestone: its hero's head or its picture.
  void SetMainUIRiskIcon(const Weak<SceneObject>& icon);
  void UpdateRiskReddot();

  /// The largest id among the fetched milestones; 0 before any.
  int32_t FetchedRiskId() const;
  /// The first milestone after the fetched ones that carries a reward, or null.
  static Ref<entity::RiskWay> NextRewardRow(int32_t fetched_id);
  /// The id of the timed chain's last row; 0 for an empty chain.
  static int32_t LastTimeRewardId();
  /// The hero whose fragments the milestone gives; null without a reward or its rows.
  static Ref<entity::HeroBase> RewardHero(const entity::RiskWay& row);
  /// Draws the head of the hero whose fragments the milestone gives into `head`'s "icon"; nothing without a reward.
  static void DrawRewardHero(const Weak<SceneObject>& head, const entity::RiskWay& row);

  const Ref<RiskwayModel> model = NewModel<RiskwayModel>(this);

 private:
  void OnFirstEneterScene();

  bool _has_risk_red_dot = false;
};

}  // namespace dravik
