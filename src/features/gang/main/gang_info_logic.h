#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

// TODO(gang): the tab's own drawing and its taps.
/// The guild's info tab: notice, badge, prestige, members' count, and the officers' buttons.
class GangInfoLogic : public UILogic {};

}  // namespace dravik
