#include "features/boss/active/active_boss_model.h"

#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/point_rank_messages.h"

namespace dravik {

// TODO(boss): the requests, the replies and the kept boards.
void ActiveBossModel::OnAppInit() { InitData(); }
void ActiveBossModel::OnRestart() { InitData(); }

void ActiveBossModel::InitData() {
  _boss_info.clear();
  _finish_info.clear();
  _history_info.clear();
  _killer_info.clear();
  _toplist_info.clear();
}

}  // namespace dravik
