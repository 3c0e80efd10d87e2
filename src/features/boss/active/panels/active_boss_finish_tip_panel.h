#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// Before fighting again: the stars that the last fight reached.
class ActiveBossFinishTipPanel : public MyPanel2 {
 public:
  ActiveBossFinishTipPanel()
      : MyPanel2({.tree = "period_act_1_finish_tip", .background = BackgroundMode::SolidColor}) {}

  static Ref<ActiveBossFinishTipPanel> ShowPanel(int32_t active_id, int32_t difficult, int32_t star, int32_t endScore,
                                                 Action<> callback);
};

}  // namespace dravik
