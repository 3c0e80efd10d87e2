#pragma once

#include "base/base.h"

namespace dravik::SceneUtils {

/// The ground that `CameraUtils::main` sees at a screen point whose y counts from the top.
Optional<Vector3> Screen2Terrain(Vector2 spos);

}  // namespace dravik::SceneUtils
