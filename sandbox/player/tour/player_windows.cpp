// The common windows of players and defeats, and the common layers and dialogs that no road of the game opens.

#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(FightFailPanel, "no road opens it: a lost battle shows the battle's own defeat window");

TOUR_NOT_REACHED(BlackScreenPanel,
                 "the fade of the campaign map's switch to the hard stages, which only an island that the campaign has "
                 "passed offers, and the tour's map opens on the current island; and of a story's scenes");
TOUR_NOT_REACHED(
    WhiteScreenPanel,
    "only a story's white fade shows it, as the prologue's later battles open, which the sample player has "
    "passed and the newcomer's road does not reach");
TOUR_NOT_REACHED(
    CountDownPanel,
    "shows in the last ten seconds of a battle with a time limit, and no battle of the game's modes has one");
TOUR_NOT_REACHED(CommonMenuPanel2, "no window of the game asks through it; only its developer aid shows it");
TOUR_NOT_REACHED(CommonNumberPanel, "no window of the game asks for a count through it");

}  // namespace dravik::sandbox
