#pragma once

#include "core/module/module.h"
#include "features/arena/arena_model.h"

namespace dravik {

class SceneObject;
class ZhenRongDetail;
namespace entity {
struct ArenaLevel;
}

/// The arena's ways in, the class badges that other features draw, and the attack being started.
// TODO(arena): be the behaviour of the arena's scene.
class ArenaControl : public Control {
 public:
  /// The arena's jump opens its window, and the season's the game-mode hub on the arena's card.
  void OnAppInit() override;
  void ShowArenaPanel();
  void ShowArenaNoticePanel();
  void ShowArenaVsPanel();

  /// The player's class; null while the arena's record has not come.
  Ref<entity::ArenaLevel> GetPlayerArenaLevel() const;
  /// The score that completes a class: the next class's `min`, or the top class's own `max`.
  static int32_t GetLevelMaxScore(int32_t arena_level);
  /// A class below 1 draws "icon_class1" and hides the badge's children.
  void UpdateArenaIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext);
  /// Draws a class's badge, with its title or its title and lowest score as asked; a null row hides it.
  void UpdateArenaIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool showtext = true,
                       bool showscore = false);
  void UpdateArenaSmallIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext);
  void UpdateArenaSmallIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool showtext);
  /// The sub-rank of 1 to 5 as "V" to "I"; 0 and anything else are empty, anything else logged.
  static std::string GetLatinNumber(int32_t num);
  static bool IsInJinji() { return false; }
  static int32_t GetArenaLevelUpTimes() { return 0; }

  /// An attack on the player's base came after the newest log entry read.
  bool IsBaseAttacked() const;

  const Ref<ArenaModel> model = NewModel<ArenaModel>(this);
  /// The line-up and the opponent of the attack last started; a re-fight and the loading screen read them.
  Ref<ZhenRongDetail> _enterscene_zhenrong;
  Ref<PackArena::ArenaEnemy> _enterscene_enemy;
};

}  // namespace dravik
