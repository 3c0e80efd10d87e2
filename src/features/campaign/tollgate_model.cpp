#include "battle/debug/balance_test.h"
#include "features/campaign/tollgate_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

void TollgateModel::OnAppInit() {
  OpcodeMap::AddCallback<PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN>(&fight::BalanceTest::OnGetFightTestInfo);
}

void TollgateModel::TestFight(int32_t team_id_1, int32_t team_id_2, const Array<int32_t>& colors_weight,
                              int32_t zhupan_id) {
  Network::SendProbuf(Make<PackTollgate::C2M_TOLLGATE_FIGHT_TEST_GEN>([&](auto& r) {
    r.team_id_1 = team_id_1;
    r.team_id_2 = team_id_2;
    r.colors_weight = colors_weight;
    r.zhupan_id = zhupan_id;
  }));
}

}  // namespace dravik
