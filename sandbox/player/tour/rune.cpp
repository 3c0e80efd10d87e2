// The rune windows that a chapter's conquest opens; those of the role window's rune tab are on the role's road.

#include "features/bag/rune/rune_panels.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(RuneGetPanel, "plays when a rune is won, after a chapter's last stage or a title");
TOUR_NOT_REACHED(RuneShowTipPanel,
                 "opens from a chapter's locked conquest stage, which the tour's account has not reached");

}  // namespace dravik::sandbox
