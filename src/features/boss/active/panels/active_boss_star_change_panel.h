#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The points that each star needs.
class ActiveBossStarChangePanel : public MyPanel2 {
 public:
  ActiveBossStarChangePanel()
      : MyPanel2({.tree = "period_act_1_star_info_tips", .background = BackgroundMode::SolidColor}) {}

  static Ref<ActiveBossStarChangePanel> ShowPanel(int32_t active_id, int32_t difficult);
};

}  // namespace dravik
