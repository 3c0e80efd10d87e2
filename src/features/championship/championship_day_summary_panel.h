#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The day's settlement of the defence.
// TODO(championship): the window.
class ChampionshipDaySummaryPanel : public MyPanel2 {
 public:
  ChampionshipDaySummaryPanel();
  static Ref<ChampionshipDaySummaryPanel> ShowPanel();
};

}  // namespace dravik
