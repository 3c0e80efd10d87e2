// The rune windows hang from the role window's rune tab, which is not built yet, and from a chapter's conquest.

#include "features/bag/rune/rune_panels.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(RuneAddPanel, "opens from the rune tab of the role window, which is not built yet");
TOUR_NOT_REACHED(RuneTipsPanel, "opens from the rune tab of the role window, which is not built yet");
TOUR_NOT_REACHED(RuneGetPanel, "plays when a rune is won, after a chapter's last stage or a title");
TOUR_NOT_REACHED(RuneShowTipPanel,
                 "opens from a chapter's locked conquest stage, which the tour's account has not reached");

}  // namespace dravik::sandbox
