#pragma once

#include "battle/director/battle_fwd.h"
#include "battle/director/ground_info.h"

/// The equipment that a dead enemy leaves. The battle screen credits each item as it flies in; one that is not in the
/// tables is neither shown nor credited.
namespace dravik::fight::Loot {

/// `drop` is equipment id to count. A boss throws its items over the front of the ground; others leave a chest.
Routine PlayDropEffect(Weak<FightPanel> panel, GroundInfo ground, Vector3 origin, bool is_boss,
                       SharedMap<int32_t, int32_t> drop);

}  // namespace dravik::fight::Loot
