// The line-up windows, which every mode opens with its own rules.

#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(ZhenrongSelectEquipPanel, "opens from the line-up editor's equipment slots");
TOUR_NOT_REACHED(ZhenrongSelectJuanzhouPanel, "opens from the line-up editor's scroll slots");

}  // namespace dravik::sandbox
