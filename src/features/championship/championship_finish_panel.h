#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The result of a championship fight.
// TODO(championship): the window.
class ChampionshipFinishPanel : public MyPanel2 {
 public:
  ChampionshipFinishPanel();
  static Ref<ChampionshipFinishPanel> ShowPanel();
};

}  // namespace dravik
