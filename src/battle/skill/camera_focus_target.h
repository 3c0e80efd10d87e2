#pragma once

#include "platform/scene/component.h"

namespace dravik {

// TODO(battle/skill): move the camera in on an attacker, and back.
class CameraFocusTarget : public Component {
 public:
  bool Reseted() const { return true; }
};

}  // namespace dravik
