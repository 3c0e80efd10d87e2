#include "features/boss/world/world_boss_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "ui/common/notice_control.h"

namespace dravik {

void WorldBossControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_WORLD_BOSS, {this, [](int32_t) {
    if (PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_WORLD_BOSS)) {
      WorldBossMainPanel::ShowPanel();
    } else {
      PluginMM::funopen->ShowFuncNotOpenTip(OpenFuncDefs::ID_WORLD_BOSS);
    }
  }});
}

// TODO(boss): the battle's bar, the finish and the killers.
void WorldBossControl::EnterScene() {}
void WorldBossControl::LeaveScene() {}
bool WorldBossControl::CanPlayOffline() const { return false; }
void WorldBossControl::ShowLeave() {}

// TODO(boss): the window.
Ref<MyPanel2> WorldBossMainPanel::ShowPanel() {
  NoticeControl::ShowComingTip();
  return nullptr;
}

}  // namespace dravik
