#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The board of lent heroes.
// TODO(island): the window.
class IslandExporeToplistPanel : public MyPanel2 {
 public:
  IslandExporeToplistPanel();
};

}  // namespace dravik
