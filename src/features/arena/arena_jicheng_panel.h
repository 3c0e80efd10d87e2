#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A new season's carry-over of the player's class, shown once.
// TODO(arena): the window.
class ArenaJichengPanel : public MyPanel2 {
 public:
  ArenaJichengPanel();
  static Ref<ArenaJichengPanel> ShowPanel();
};

}  // namespace dravik
