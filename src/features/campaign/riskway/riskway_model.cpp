#include "features/campaign/riskway/riskway_model.h"

#include "core/app/base_app.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/campaign/riskway/riskway_panel.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik {

using namespace PackRiskWay;
using namespace PackTimeReward;

void RiskwayModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &RiskwayModel::ON_M2C_RISKWAY_GET_INFO);
  OpcodeMap::AddCallback(this, &RiskwayModel::ON_M2C_RISKWAY_GET_REWARD);
  OpcodeMap::AddCallback(this, &RiskwayModel::ON_M2C_TIMEREWARD_GET_INFO);
  OpcodeMap::AddCallback(this, &RiskwayModel::ON_M2C_TIMEREWARD_GET_REWARD);
}

// Only a reconnection is the same player. After any other restart the last player's tracks would light the top-right
// menu's red dot and icon for the next one until the first scene entry's new answer, so they go, as the collection
// book's state does.
void RiskwayModel::OnRestart() {
  if (BaseApp::restart_type == RestartType::Reconnect) return;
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

// The track itself moves on with the server's next state.
void RiskwayModel::ON_M2C_RISKWAY_GET_REWARD(const Ref<M2C_RISKWAY_GET_REWARD>& reply) {
  if (!DB::RiskWayMap.HasKey(reply->risk_way_id)) return;
  const int32_t item = RiskwayPanel::ParseHashTableAsEquipInfo(DB::RiskWayMap[reply->risk_way_id]->rewards).first;
  if (item > 0) ShowSuiPinaHecheng(item);
}

void RiskwayModel::ShowSuiPinaHecheng(int32_t item) {
  const Ref<entity::EquipBase> row = DB::EquipBaseDic[item];
  if (row && ItemUtils::HeroCanMix(row))
    CommonMessagePanel::ShowYesNo("", Lang::GetString("summon_suipyjj", row->title));
}

void RiskwayModel::ON_M2C_TIMEREWARD_GET_INFO(const Ref<M2C_TIMEREWARD_GET_INFO>& info) {
  TimeRewardInfo = info;
  EventTimeRewardInfoUpdate.Invoke();
}

// The timed state itself moves on with the server's next state.
void RiskwayModel::ON_M2C_TIMEREWARD_GET_REWARD(const Ref<M2C_TIMEREWARD_GET_REWARD>& reply) {
  SharedArray<Ref<entity::EquipItem>> items;
  items.Ensure();
  if (DB::TimeRewardMap.HasKey(reply->rewarded_id)) {
    for (const auto& [key, count] : *DB::TimeRewardMap[reply->rewarded_id]->rewards) {
      items->push_back(Make<entity::EquipItem>([&](auto& item) {
        item.equip_id = TryParse<int32_t>(key).value_or(0);
        item.stack_num = TryParse<int32_t>(count.ToString()).value_or(0);
      }));
    }
  }
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("task_tip11"),
                                .buttonstr = Lang::GetString("task_tip12"),
                                .equiplist = items,
                                .get_status = CommonRewardPanel::kClaimable,
                                .showclose = false});
  EventGetTimeReward.Invoke();
}

}  // namespace dravik
