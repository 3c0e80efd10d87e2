#pragma once

#include "core/module/module.h"

namespace dravik {

class SceneObject;

// TODO(ui/common): keep track of the scene's cameras.
class CameraControl : public Control {
 public:
  /// The main camera's object.
  static inline Weak<SceneObject> Main;
};

}  // namespace dravik
