#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackGangBoss {
struct M2C_GANG_BOSS_FINISH;
}

// TODO(gang): the window's own drawing and its taps.
/// An old boss battle's result: the scores, the boss after it, the rewards, and a challenge again.
class GangFinishPanel : public MyPanel2 {
 public:
  explicit GangFinishPanel(Ref<PackGangBoss::M2C_GANG_BOSS_FINISH> finish_data)
      : MyPanel2({.tree = "gang_boss_result", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}),
        finish_data(std::move(finish_data)) {}
  static Ref<GangFinishPanel> ShowPanel(Ref<PackGangBoss::M2C_GANG_BOSS_FINISH> finish_data) {
    return ShowNew<GangFinishPanel>(std::move(finish_data));
  }

  const Ref<PackGangBoss::M2C_GANG_BOSS_FINISH> finish_data;
};

}  // namespace dravik
