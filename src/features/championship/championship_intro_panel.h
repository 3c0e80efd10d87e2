#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The championship's introduction, once it unlocks.
// TODO(championship): the window.
class ChampionshipIntroPanel : public MyPanel2 {
 public:
  ChampionshipIntroPanel();
  static Ref<ChampionshipIntroPanel> ShowPanel();
};

}  // namespace dravik
