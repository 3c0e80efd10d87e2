#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The season's board and its rewards, on the tab of `tag`.
// TODO(championship): the window.
class ChampionshipToplistPanel : public MyPanel2 {
 public:
  ChampionshipToplistPanel();
  static Ref<ChampionshipToplistPanel> ShowPanel(std::string tag);
};

}  // namespace dravik
