#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

namespace PackGangWar {
struct OccupyInfo;
}

// TODO(gangwar): the war map: both guilds' strongholds as cards, panned, flung and zoomed by hand.
class GangWarMapLogic : public UILogic {
 public:
  /// Picks an enemy stronghold as a tap on its card would, without the tap's tests of its state.
  void OutClick(const Ref<PackGangWar::OccupyInfo>& data) {}
  /// Lifts the strongholds' groups over the mask while it shows, and drops them again.
  void ChangeDepth(bool is_show) {}
};

}  // namespace dravik
