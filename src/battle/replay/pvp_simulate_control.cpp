/*
 * Asks the server for a trial between two line-ups and hands the set-up in its reply to the fight
 * model. No state links reply and request, so a set-up is passed on whenever one arrives.
 */
#include "battle/replay/pvp_simulate_control.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/protocol/pvp_test.h"
#include "core/module/plugin_mm.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackPvpTest;

void PVPSimulateModel::OnAppInit() {
  OpcodeMap::AddCallback<M2C_PVP_TEST_BATTLE_INFO>(
      [](const Ref<M2C_PVP_TEST_BATTLE_INFO>& reply) { PluginMM::fight->model->OnGetFightInfo(reply->fight_info); });
}

void PVPSimulateModel::TestPVP(int32_t attack_zhenrong_id, int32_t defence_zhenrong_id, int32_t wanfa_id) {
  // Stored before sending, so it holds whatever the server answers.
  WanfaID = wanfa_id;
  Network::SendProbuf(Make<C2M_PVP_TEST_START_PK>([&](auto& r) {
    r.attack_zhenrong_id = attack_zhenrong_id;
    r.defence_zhenrong_id = defence_zhenrong_id;
  }));
}

}  // namespace dravik
