#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackGangBossNew {
struct M2C_GANG_BOSS_NEW_FINISH;
}

// TODO(gang): the window's own drawing and its taps.
/// A new boss battle's result: the damage, the grade, the boss after it, the rewards, and a play again.
class GangBossNewFinishPanel : public MyPanel2 {
 public:
  explicit GangBossNewFinishPanel(Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> finish_data)
      : MyPanel2({.tree = "gang_boss_result", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}),
        finish_data(std::move(finish_data)) {}
  static Ref<GangBossNewFinishPanel> ShowPanel(Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> finish_data) {
    return ShowNew<GangBossNewFinishPanel>(std::move(finish_data));
  }

  const Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> finish_data;
};

}  // namespace dravik
