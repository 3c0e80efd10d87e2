#pragma once

#include "resource/managers/effects/partical_instance.h"

namespace dravik::SummonEffects {

/// An effect under a node of a panel that stands on a layer of its own (the 3D cards, the overlay), moved to that
/// layer so that the panel's camera draws it. `seconds` 0 loops until released.
Weak<ParticalInstance> Play(int32_t effect_id, const Weak<SceneObject>& parent, float seconds);

}  // namespace dravik::SummonEffects
