#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// One star of an activity's boss: the points it needs.
struct ActiveBossStarPair {
  ActiveBossStarPair(int32_t starnum, int32_t score) : starnum(starnum), score(score) {}
  int32_t starnum;  ///< From 1.
  int32_t score;
};

// TODO(boss): the window.
/// The end of a fight: the points, the heroes' bonus, the rank gained, the progress to the next reward and
/// the fight again.
class ActiveBossFinishPanel : public MyPanel2 {
 public:
  ActiveBossFinishPanel()
      : MyPanel2(
            {.tree = "period_act_1_boss_result", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}

  static Ref<ActiveBossFinishPanel> ShowPanel(int32_t active_id, int32_t difficult);
};

}  // namespace dravik
