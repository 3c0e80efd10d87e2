#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// How a month-card team unlocks.
// TODO(island): the window.
class IslandYuekaTipsPanel : public MyPanel2 {
 public:
  explicit IslandYuekaTipsPanel(int32_t team_id);

  const int32_t TeamID;
};

}  // namespace dravik
