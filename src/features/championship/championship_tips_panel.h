#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The championship's rules, a fixed page.
class ChampionshipTipsPanel : public MyPanel2 {
 public:
  ChampionshipTipsPanel();
  static Ref<ChampionshipTipsPanel> ShowPanel() { return ShowNew<ChampionshipTipsPanel>(); }
};

}  // namespace dravik
