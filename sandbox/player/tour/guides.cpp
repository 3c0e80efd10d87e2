// The guides' and the stories' windows that no screen opens: the feature prompt, the camera lessons, the talk tip,
// the careers' guide and its tip, the arrow tip and the girl's lines. The pointer and the town's tip come on the
// newcomer's road.

#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(OpenFuncPanel, "the prompt of a feature opened, which no screen opens");
TOUR_NOT_REACHED(CameraGuidePanel, "the camera's three lessons, which no screen opens");
TOUR_NOT_REACHED(TalkTipPanel, "a line of talk over the scene, which no screen opens");
TOUR_NOT_REACHED(TaskJobGuidePanel, "the careers' guide, which no screen opens");
TOUR_NOT_REACHED(TaskJobGuideTipPanel, "the careers' tip, which no screen opens");
TOUR_NOT_REACHED(ArrowTipPanel, "the arrow tip, which no screen opens");
TOUR_NOT_REACHED(GirlTipPanel, "the girl's lines, which no screen opens");

}  // namespace dravik::sandbox
