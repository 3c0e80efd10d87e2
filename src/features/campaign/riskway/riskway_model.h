#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/campaign/riskway/riskway_messages.h"

namespace dravik {

class RiskwayControl;

/// The milestones along the campaign and the timed reward, as the server keeps them.
class RiskwayModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  void GetRiskwayInfo();
  void FetchRiskwayReward(int32_t way_id);
  void GetTimeRewardInfo();
  void FetchTimeReward();

  Weak<RiskwayControl> control;
  MyEvent<> EventRiskwayInfoUpdate;
  Ref<PackRiskWay::M2C_RISKWAY_GET_INFO> RiskWayInfo;  ///< Null until the first reply.
  MyEvent<> EventTimeRewardInfoUpdate;
  Ref<PackTimeReward::M2C_TIMEREWARD_GET_INFO> TimeRewardInfo;  ///< Null until the first reply.
  MyEvent<> EventGetTimeReward;

 private:
  void ON_M2C_RISKWAY_GET_INFO(const Ref<PackRiskWay::M2C_RISKWAY_GET_INFO>& info);
  void ON_M2C_RISKWAY_GET_REWARD(const Ref<PackRiskWay::M2C_RISKWAY_GET_REWARD>& reply);
  void ON_M2C_TIMEREWARD_GET_INFO(const Ref<PackTimeReward::M2C_TIMEREWARD_GET_INFO>& info);
  void ON_M2C_TIMEREWARD_GET_REWARD(const Ref<PackTimeReward::M2C_TIMEREWARD_GET_REWARD>& reply);
  /// Offers to assemble the hero once the fetched fragments suffice.
  static void ShowSuiPinaHecheng(int32_t item);
};

}  // namespace dravik
