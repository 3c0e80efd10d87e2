#pragma once

#include "base/base.h"

namespace dravik {

class ZhenRongDetail;

namespace BossFight {

/// The line-up editor as the world boss and the activity boss open it: the mode's team, the fight button with the
/// tickets' box, and the editor left open under the battle. `param` is the mode's rules, `fight` receives the team.
void OpenLineup(int32_t mode, Ref<Object> param, Action<const Ref<ZhenRongDetail>&> fight);

}  // namespace BossFight

}  // namespace dravik
