#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

// TODO(gang): the tab's own drawing and its taps.
/// The member tab: the members sorted, and each one's menu by the player's job.
class GangMemberLogic : public UILogic {};

}  // namespace dravik
