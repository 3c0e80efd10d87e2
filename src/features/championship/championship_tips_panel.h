#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The championship's rules.
// TODO(championship): the window.
class ChampionshipTipsPanel : public MyPanel2 {
 public:
  ChampionshipTipsPanel();
  static Ref<ChampionshipTipsPanel> ShowPanel();
};

}  // namespace dravik
