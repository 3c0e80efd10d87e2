#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The next opponent against the player's attack line-up.
// TODO(championship): the window.
class ChampionshipVsPanel : public MyPanel2 {
 public:
  ChampionshipVsPanel();
  static Ref<ChampionshipVsPanel> ShowPanel();
};

}  // namespace dravik
