#pragma once

#include "core/module/module.h"

namespace dravik {

class SceneObject;
namespace entity {
struct ArenaLevel;
}

// TODO(arena): the player's arena state.
class ArenaModel : public Model {};

// TODO(arena): be the behaviour of the arena's scene, and draw the classes' icons.
class ArenaControl : public Control {
 public:
  void UpdateArenaIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext) {}
  /// Draws a class's badge, with its title and score as asked.
  void UpdateArenaIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool showtext = true,
                       bool showscore = false) {}

  const Ref<ArenaModel> model = NewModel<ArenaModel>(this);
};

}  // namespace dravik
