#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackIslandExplore {
struct M2C_FINISH_ISLAND_EXPLORE;
}

/// A finished expedition, its rewards and its lent hero.
// TODO(island): the window.
class IslandExporeResultPanel : public MyPanel2 {
 public:
  IslandExporeResultPanel();
  void OpenWith(Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE> result) { Result = std::move(result); }

  Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE> Result;
};

}  // namespace dravik
