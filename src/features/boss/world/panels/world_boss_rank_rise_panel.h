#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The grades of the next star.
class WorldBossRankRisePanel : public MyPanel2 {
 public:
  WorldBossRankRisePanel() : MyPanel2({.tree = "boss_rise_detail_tips", .background = BackgroundMode::SolidColor}) {}

  static Ref<WorldBossRankRisePanel> ShowPanel();
  void HandleRecvTenScore(int32_t score);
};

}  // namespace dravik
