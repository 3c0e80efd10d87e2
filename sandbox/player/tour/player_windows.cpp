// The common windows of players and defeats.

#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(FightFailPanel, "no road opens it: a lost battle shows the battle's own defeat window");

}  // namespace dravik::sandbox
