#pragma once

#include "core/module/module.h"

namespace dravik {

class SceneObject;

// TODO(arena): be the behaviour of the arena's scene, and draw the classes' icons.
class ArenaControl : public Control {
 public:
  void UpdateArenaIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext) {}
};

}  // namespace dravik
