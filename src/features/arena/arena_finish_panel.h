#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The end of an arena fight: the standing before and after, the rewards, a re-fight after a defeat.
// TODO(arena): the window.
class ArenaFinishPanel : public MyPanel2 {
 public:
  ArenaFinishPanel();
  static Ref<ArenaFinishPanel> ShowPanel();
};

}  // namespace dravik
