#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The heroes that the player lends, and the log of their uses.
// TODO(island): the window.
class IslandExporeHelpPanel : public MyPanel2 {
 public:
  IslandExporeHelpPanel();
};

}  // namespace dravik
