#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class SceneObject;
namespace entity {
struct ArenaLevel;
}

// TODO(arena): the player's arena state.
class ArenaModel : public Model {
 public:
  // TODO(arena): the records.
  /// The arena record, or null.
  Ref<Record> arena_info;
  /// The last battle's end, or null.
  Ref<Record> arena_finish_info;

  // TODO(arena): ask for the arena record.
  void SendC2M_ARENA_GET_ARENA_INFO() {}
  MyEvent<> OnRecvArenaInfo;
};

// TODO(arena): be the behaviour of the arena's scene, and draw the classes' icons.
class ArenaControl : public Control {
 public:
  /// The arena's jump opens its window, and the season's the game-mode hub on the arena's card.
  void OnAppInit() override;
  void ShowArenaPanel();
  void UpdateArenaIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext) {}
  /// Draws a class's badge, with its title and score as asked.
  void UpdateArenaIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool showtext = true,
                       bool showscore = false) {}

  /// An attack on the player's base is not read yet.
  bool IsBaseAttacked() const { return false; }
  void ShowArenaNoticePanel() {}
  void ShowArenaVsPanel() {}

  const Ref<ArenaModel> model = NewModel<ArenaModel>(this);
};

}  // namespace dravik
