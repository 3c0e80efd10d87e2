#pragma once

#include "base/base.h"

namespace dravik {
class Transform;
}

/// Particle effects at places of the battlefield.
namespace dravik::fight::FieldEffects {

/// Starts a loop that ends when the running routine does, however that ends.
Weak<Transform> PlayUntilLeave(int32_t effect_id, Vector3 position);
void FaceCamera(const Weak<Transform>& transform);

}  // namespace dravik::fight::FieldEffects
