#pragma once

#include "features/island/island_expore_list_logic.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The guild window's expeditions tab in a host of its own, until the guild window holds it.
class ExpeditionTabHost : public MyPanel2 {
 public:
  ExpeditionTabHost()
      : MyPanel2({.tree = "gang_expedition_sample"}),
        tab(AddChild<IslandExporeListLogic>("viewstack/gang_expedition")) {}

  const Ref<IslandExporeListLogic> tab;
};

}  // namespace dravik
