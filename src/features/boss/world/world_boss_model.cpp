#include "features/boss/world/world_boss_model.h"

#include "features/boss/world/world_boss_messages.h"

namespace dravik {

// TODO(boss): the requests and the replies.
void WorldBossModel::OnAppInit() {}

void WorldBossModel::OnRestart() {
  _boss_info = nullptr;
  _toplist_info = nullptr;
  _history_info = nullptr;
}

void WorldBossModel::SendC2B_WORLD_BOSS_INFO() {}

}  // namespace dravik
