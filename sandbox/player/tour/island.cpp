// The island expeditions open from the guild window's expeditions tab, which the tour does not reach yet: the tour's
// player is in no guild. Their rows in tests/ui/panels/modes/island_test.cpp and tests/play/modes/island_test.cpp
// open them.

#include "sandbox/player/tour.h"

namespace dravik::sandbox {

constexpr const char* kWhy = "the guild window's expeditions tab, which the tour's guildless player does not reach";

TOUR_NOT_REACHED(IslandExporeTaskPanel, kWhy);
TOUR_NOT_REACHED(IslandExporeResultPanel, kWhy);
TOUR_NOT_REACHED(IslandExporeHelpPanel, kWhy);
TOUR_NOT_REACHED(IslandExporeToplistPanel, kWhy);
TOUR_NOT_REACHED(IslandYuekaTipsPanel, kWhy);

}  // namespace dravik::sandbox
