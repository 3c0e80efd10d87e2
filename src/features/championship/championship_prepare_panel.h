#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The season's sign-up: its rules and the defence line-up.
// TODO(championship): the window.
class ChampionshipPreparePanel : public MyPanel2 {
 public:
  ChampionshipPreparePanel();
  static Ref<ChampionshipPreparePanel> ShowPanel();
};

}  // namespace dravik
