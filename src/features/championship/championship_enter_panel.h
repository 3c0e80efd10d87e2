#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The season for a player signed up: standing, tickets, the day's chests.
// TODO(championship): the window.
class ChampionshipEnterPanel : public MyPanel2 {
 public:
  ChampionshipEnterPanel();
  static Ref<ChampionshipEnterPanel> ShowPanel();
};

}  // namespace dravik
