#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The arena's rules and rewards, on a tab.
// TODO(arena): the window.
class ArenaHelpPanel : public MyPanel2 {
 public:
  ArenaHelpPanel();
  static Ref<ArenaHelpPanel> ShowPanel(int32_t sel_index);
};

}  // namespace dravik
