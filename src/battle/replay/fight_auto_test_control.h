#pragma once

#include "battle/replay/standalone_fight_scene.h"
#include "data/defs/common_defs.h"

namespace dravik {

class FightAutoTestModel : public Model {};

/// The scene in which a battle plays itself for the server to verify.
class FightAutoTestControl : public StandaloneFightScene {
 public:
  FightAutoTestControl() : StandaloneFightScene(SceneDefs::SCENE_SORT_ID_HERO_TEST_FOR_SERVER) {}

  const Ref<FightAutoTestModel> model = NewModel<FightAutoTestModel>(this);
};

}  // namespace dravik
