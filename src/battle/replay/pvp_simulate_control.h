#pragma once

#include "battle/replay/standalone_fight_scene.h"
#include "data/defs/common_defs.h"

namespace dravik {

class PVPSimulateModel : public Model {
 public:
  void OnAppInit() override;
  /// The server answers with a set-up, and with the entry into the test scene.
  void TestPVP(int32_t attack_zhenrong_id, int32_t defence_zhenrong_id, int32_t wanfa_id);

  /// The mode of the defence that was last tested; the main city reopens its screen.
  int32_t WanfaID = 0;
};

/// The scene in which the player tries a line-up against a defence. The server does not follow its battle.
class PVPSimulateControl : public StandaloneFightScene {
 public:
  PVPSimulateControl() : StandaloneFightScene(SceneDefs::SCENE_SORT_ID_PVP_TEST) {}

  const Ref<PVPSimulateModel> model = NewModel<PVPSimulateModel>(this);
};

}  // namespace dravik
