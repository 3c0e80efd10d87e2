#include "features/boss/active/active_boss_control.h"

#include "features/boss/active/active_boss_model.h"
#include "features/boss/active/panels/active_boss_hp_panel.h"
#include "features/boss/active/panels/active_boss_main_panel.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/boss/active/point_rank_messages.h"

namespace dravik {

// TODO(boss): the fight's bar, the finish, the killers, the red dot and the helpers.
void ActiveBossControl::OnAppInit() {}
void ActiveBossControl::EnterScene() {}
void ActiveBossControl::LeaveScene() {}
bool ActiveBossControl::CanPlayOffline() const { return false; }
void ActiveBossControl::ShowLeave() {}

// TODO(boss): show a waiting end reward.
Ref<MyPanel2> ActiveBossControl::CheckOldActiveReward(int32_t /*active_id*/) { return nullptr; }

// TODO(boss): the window.
Ref<MyPanel2> ActiveBossMainPanel::ShowPanel(int32_t /*active_id*/, int32_t /*difficult*/) { return nullptr; }

// TODO(boss): the red dot, the score ranks and their board, which the activities' entrance asks for.
int32_t ActiveBossControl::hasBossRedFlag(int32_t /*active_id*/) const { return 0; }
void ActiveBossModel::SendC2B_GET_SCORE_RANK_INFO_NEW(int32_t /*active_id*/, int32_t /*difficult*/) {}
Ref<ActiveBossTopListPanel> ActiveBossTopListPanel::ShowPanel(int32_t /*active_id*/, int32_t /*difficult*/) {
  return nullptr;
}
// TODO(boss): the player's standing by difficulty and the difficulty's icon, which the stages' windows show.
Ref<PackPointRank::pointRatioRankData> ActiveBossControl::GetRankInfo(int32_t /*active_id*/,
                                                                      int32_t /*difficult*/) const {
  return nullptr;
}
std::string ActiveBossControl::GetDifficultIcon(int32_t /*difficult*/) { return {}; }

}  // namespace dravik
