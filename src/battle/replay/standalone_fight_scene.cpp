/*
 * Ties this behaviour to one scene sort id at application start, and allows offline play only
 * while the battle has neither ended nor failed to reconnect.
 */
#include "battle/replay/standalone_fight_scene.h"

#include "battle/director/battle.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"

namespace dravik {

void StandaloneFightScene::OnAppInit() { PluginMM::scene->RegisterBehavior(_scene_sort_id, this); }

bool StandaloneFightScene::CanPlayOffline() const {
  return !fight::Battle::IsFightEnd && !fight::Battle::FightReconnectFail;
}

}  // namespace dravik
