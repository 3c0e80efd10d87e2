#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The day's tip of the player's rank.
class ActiveBossTopListTipPanel : public MyPanel2 {
 public:
  ActiveBossTopListTipPanel()
      : MyPanel2({.tree = "period_act_1_ranking_tips", .background = BackgroundMode::SolidColor}) {}

  static Ref<ActiveBossTopListTipPanel> ShowPanel(int32_t active_id, int32_t difficult);
};

}  // namespace dravik
