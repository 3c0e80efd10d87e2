#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The point board of a difficulty with each entry's move, and the grades' view with their rewards.
class ActiveBossTopListPanel : public MyPanel2 {
 public:
  ActiveBossTopListPanel() : MyPanel2({.tree = "period_act_1_toplist", .background = BackgroundMode::SolidColor}) {}

  static Ref<ActiveBossTopListPanel> ShowPanel(int32_t active_id, int32_t difficult);
};

}  // namespace dravik
