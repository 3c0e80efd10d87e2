#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

// TODO(gang): the tab's own drawing and its taps.
/// The old guild boss's tab: the boss and its monsters, the ranking, the stars and the challenge.
class GangBossLogic : public UILogic {};

}  // namespace dravik
