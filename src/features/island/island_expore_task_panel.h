#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// An island's task: the team's heroes, a lent hero and the chance of a perfect result.
// TODO(island): the window.
class IslandExporeTaskPanel : public MyPanel2 {
 public:
  IslandExporeTaskPanel(int32_t island_id, int32_t team_id);

  const int32_t IslandID;
  const int32_t TeamID;
};

}  // namespace dravik
