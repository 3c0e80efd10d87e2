// The island expeditions open from the guild window's expeditions tab, which the guild window does not hold yet:
// their rows in tests/ui/panels/modes/island_test.cpp and the play test tests/play/modes/island_test.cpp open them.

#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(IslandExporeTaskPanel, "the guild window's expeditions tab, which that window does not hold yet");
TOUR_NOT_REACHED(IslandExporeResultPanel, "the guild window's expeditions tab, which that window does not hold yet");
TOUR_NOT_REACHED(IslandExporeHelpPanel, "the guild window's expeditions tab, which that window does not hold yet");
TOUR_NOT_REACHED(IslandExporeToplistPanel, "the guild window's expeditions tab, which that window does not hold yet");
TOUR_NOT_REACHED(IslandYuekaTipsPanel, "the guild window's expeditions tab, which that window does not hold yet");

}  // namespace dravik::sandbox
