/*
 * Gives the battle access to its scene's data, music and stories through the plugins, keeping no
 * copy, so a change of scene shows at the next call.
 */
#include "battle/director/battle_scene.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/entity/scene.h"
#include "features/story/scenario_control.h"

namespace dravik::fight::BattleScene {

const entity::SceneBase& Row() { return *PluginMM::scene->model->SceneBase; }

int32_t Sort() { return PluginMM::scene->model->SceneBase ? Row().scene_sort_id : 0; }

// A scene that names no music gets a default track.
void PlayMusic() { PluginMM::scene->PlayBackground(Row().music.empty() ? "music_2002" : Row().music); }

void Leave() { PluginMM::scene->LeaveCurrentScene(); }

Routine WaitForStory() {
  while (PluginMM::scenario->NeedWaitScenarioEnd()) co_yield 0;
}

}  // namespace dravik::fight::BattleScene
