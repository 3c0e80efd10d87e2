#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A class reached in the arena.
// TODO(arena): the window.
class ArenaLevelUpPanel : public MyPanel2 {
 public:
  ArenaLevelUpPanel();
  static Ref<ArenaLevelUpPanel> ShowPanel();
};

}  // namespace dravik
