#pragma once

#include "data/defs/common_defs.h"

namespace dravik::entity {
struct SceneBase;
}

/// The scene in which the battle takes place.
namespace dravik::fight::BattleScene {

/// Throws `NullError` before the first scene.
const entity::SceneBase& Row();
/// One of `SceneDefs::SCENE_SORT_ID_*`, or 0 before the first scene.
int32_t Sort();
void PlayMusic();
void Leave();
/// Waits until the story lets the battle go on.
Routine WaitForStory();

}  // namespace dravik::fight::BattleScene
