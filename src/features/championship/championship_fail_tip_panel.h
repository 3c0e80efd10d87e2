#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The defeats allowed are used up.
// TODO(championship): the window.
class ChampionshipFailTipPanel : public MyPanel2 {
 public:
  ChampionshipFailTipPanel();
  static Ref<ChampionshipFailTipPanel> ShowPanel();
};

}  // namespace dravik
