#include "features/campaign/riskway/riskway_model.h"

#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackRiskWay;
using namespace PackTimeReward;

void RiskwayModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &RiskwayModel::ON_M2C_RISKWAY_GET_INFO);
  OpcodeMap::AddCallback(this, &RiskwayModel::ON_M2C_RISKWAY_GET_REWARD);
  OpcodeMap::AddCallback(this, &RiskwayModel::ON_M2C_TIMEREWARD_GET_INFO);
  OpcodeMap::AddCallback(this, &RiskwayModel::ON_M2C_TIMEREWARD_GET_REWARD);
}

void RiskwayModel::OnRestart() {
  RiskWayInfo = nullptr;
  TimeRewardInfo = nullptr;
}

void RiskwayModel::GetRiskwayInfo() { Network::SendProbuf<C2M_RISKWAY_GET_INFO>(); }

void RiskwayModel::FetchRiskwayReward(int32_t way_id) {
  Network::SendProbuf(Make<C2M_RISKWAY_GET_REWARD>([&](auto& r) { r.risk_way_id = way_id; }));
}

void RiskwayModel::GetTimeRewardInfo() { Network::SendProbuf<C2M_TIMEREWARD_GET_INFO>(); }

void RiskwayModel::FetchTimeReward() { Network::SendProbuf<C2M_TIMEREWARD_GET_REWARD>(); }

void RiskwayModel::ON_M2C_RISKWAY_GET_INFO(const Ref<M2C_RISKWAY_GET_INFO>& info) {
  RiskWayInfo = info;
  EventRiskwayInfoUpdate.Invoke();
}

// TODO(campaign): the claimed milestone's reward window.
void RiskwayModel::ON_M2C_RISKWAY_GET_REWARD(const Ref<M2C_RISKWAY_GET_REWARD>& reply) {}

void RiskwayModel::ON_M2C_TIMEREWARD_GET_INFO(const Ref<M2C_TIMEREWARD_GET_INFO>& info) {
  TimeRewardInfo = info;
  EventTimeRewardInfoUpdate.Invoke();
}

// TODO(campaign): the timed reward's window.
void RiskwayModel::ON_M2C_TIMEREWARD_GET_REWARD(const Ref<M2C_TIMEREWARD_GET_REWARD>& reply) {}

}  // namespace dravik
