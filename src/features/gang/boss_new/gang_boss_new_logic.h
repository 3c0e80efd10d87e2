#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

// TODO(gang): the tab's own drawing and its taps.
/// The new guild boss's tab: the boss in its room, its period, the damage ranking, the reports and the challenge.
class GangBossNewLogic : public UILogic {};

}  // namespace dravik
