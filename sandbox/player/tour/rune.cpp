// The rune windows that a chapter's conquest opens; those of the role window's rune tab are on the role's road, and the
// tip of a stage's rune on the campaign's.

#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(RuneGetPanel, "plays when a rune is won, after a chapter's last stage or a title");

}  // namespace dravik::sandbox
