#pragma once

#include "battle/director/battle_fwd.h"
#include "platform/scene/component.h"

namespace dravik {

/// The settings from which a developer starts a balance test.
class FightTest : public Component {
 public:
  RECORD(FightTest, Component);

  /// On the object "_FightTest", which is made on first use and outlasts scenes.
  static Weak<FightTest> Instance();
  /// Logs why, if it cannot start.
  void StartFightTest();

  Weak<fight::Battle> battle;
  MEMBER(int32_t, team_id_1);
  MEMBER(int32_t, team_id_2);
  MEMBER(int32_t, fight_times, 10);
  MEMBER(Array<int32_t>, color_weights);  ///< Five, or none.
  MEMBER(int32_t, zhupan_id);
  MEMBER(bool, debug_fight_test);
};

}  // namespace dravik
