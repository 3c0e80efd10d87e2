// The milestones along the campaign and the timed reward. A milestone is reached by passing its stage; the timed
// chain's next row waits the `cd_seconds` of that row after the last claim.

#include "data/entity/tollgate.h"
#include "features/campaign/riskway/riskway_messages.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackRiskWay;
using namespace PackTimeReward;

namespace {

const Array<Ref<entity::RiskWay>>& Milestones() { return SampleRows<entity::RiskWay>("RiskWay"); }
const Array<Ref<entity::TimeReward>>& TimedRows() { return SampleRows<entity::TimeReward>("TimeReward"); }

void GiveRewards(Session& session, const ValueTable& rewards) {
  AccountChange change(session, AccountOf(session));
  change.AddItems(rewards);
  change.Send();
}

void SendMilestones(Session& session) {
  const Campaign& campaign = SubjectOf<Campaign>(session);
  session.Send(Make<M2C_RISKWAY_GET_INFO>([&](auto& r) {
    r.max_tollgate_id = campaign.pass_tollgate_id;
    r.rewarded_ids = campaign.rewarded_ids;
  }));
}

void SendTimed(Session& session) {
  const Campaign& campaign = SubjectOf<Campaign>(session);
  session.Send(Make<M2C_TIMEREWARD_GET_INFO>([&](auto& r) {
    r.cd_expire = campaign.cd_expire;
    r.rewarded_id = campaign.rewarded_id;
  }));
}

}  // namespace

HANDLE(C2M_RISKWAY_GET_INFO) { SendMilestones(session); }

/// A reached milestone with a reward, claimed once.
HANDLE(C2M_RISKWAY_GET_REWARD) {
  Campaign& campaign = SubjectOf<Campaign>(session);
  const Ref<entity::RiskWay> row = Milestones().Find([&](const auto& way) { return way->id == request->risk_way_id; });
  if (!row || row->has_reward != 1 || campaign.pass_tollgate_id < row->tollgate_id ||
      campaign.rewarded_ids->Contains(row->id)) {
    return Refuse(session, Format("the milestone {0}, not reached or claimed", request->risk_way_id));
  }
  campaign.rewarded_ids->push_back(row->id);
  GiveRewards(session, row->rewards);
  session.Send(Echo<M2C_RISKWAY_GET_REWARD>(request));
  SendMilestones(session);
}

HANDLE(C2M_TIMEREWARD_GET_INFO) { SendTimed(session); }

/// The next row of the chain once its wait is over; the one after it starts its own wait.
HANDLE(C2M_TIMEREWARD_GET_REWARD) {
  Campaign& campaign = SubjectOf<Campaign>(session);
  const auto& rows = TimedRows();
  const Ref<entity::TimeReward> next = rows.Find([&](const auto& row) { return row->id > campaign.rewarded_id; });
  if (!next || ServerTimeSec() < campaign.cd_expire) return Refuse(session, "a timed reward before its wait is over");
  campaign.rewarded_id = next->id;
  const Ref<entity::TimeReward> after = rows.Find([&](const auto& row) { return row->id > next->id; });
  campaign.cd_expire = after ? ServerTimeSec() + after->cd_seconds : 0;
  GiveRewards(session, next->rewards);
  session.Send(Make<M2C_TIMEREWARD_GET_REWARD>([&](auto& r) { r.rewarded_id = next->id; }));
  SendTimed(session);
}

}  // namespace dravik::sandbox
