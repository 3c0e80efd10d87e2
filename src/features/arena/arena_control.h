#pragma once

#include "core/scene/scene_behavior.h"
#include "features/arena/arena_model.h"
#include "features/lineup/zhenrong_hooks.h"

namespace dravik {

class ArenaFinishPanel;
class ArenaJichengPanel;
class ArenaLevelUpPanel;
class ArenaVsPanel;
class SceneObject;
class ZhenRongDetail;
namespace entity {
struct ArenaLevel;
struct EquipItem;
}  // namespace entity

/// The arena's ways in, the class badges that other features draw, the attack being started, and the behaviour of
/// the arena's battle scene (sort 4), which shows none of the main screen's bars.
class ArenaControl : public SceneBehavior {
 public:
  /// The arena's jump opens its window, and the season's the game-mode hub on the arena's card.
  void OnAppInit() override;
  Ref<ISceneLoadingPanel> GetLoadingPanel() override;
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  /// Asks first; yes ends the battle as a loss by leaving.
  void ShowLeave() override;

  /// Once after each login's first entry.
  void GetArenaInfo();
  /// The season's carry-over while its notice waits, else the main window once the standing has come.
  void ShowArenaPanel();
  void ShowArenaNoticePanel();
  void ShowArenaVsPanel();
  void ShowArenaJichengPanel();
  void ShowArenaLevelUpPanel();
  /// A kept carry-over, versus or level-up window is shown.
  bool IsArenaPanelVisable() const;

  /// The player's class; null while the arena's record has not come.
  Ref<entity::ArenaLevel> GetPlayerArenaLevel() const;
  /// The score that completes a class: the next class's `min`, or the top class's own `max`.
  static int32_t GetLevelMaxScore(int32_t arena_level);
  /// A class below 1 draws "icon_class1" and hides the badge's children.
  void UpdateArenaIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext);
  /// Draws a class's badge, with its title or its title and lowest score as asked; a null row hides it.
  void UpdateArenaIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool showtext = true,
                       bool showscore = false);
  /// The same on the small badge, whose title is its child "text"; a null row hides it too.
  void UpdateArenaSmallIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext);
  void UpdateArenaSmallIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool showtext);
  /// The sub-rank of 1 to 5 as "V" to "I"; 0 and anything else are empty, anything else logged.
  static std::string GetLatinNumber(int32_t num);
  static bool IsInJinji() { return false; }
  static int32_t GetArenaLevelUpTimes() { return 0; }

  /// The line-up editor as the arena opens it, on a team for the attack or the defence: no scrolls, no stage, and a
  /// battle to try the team on.
  static ZhenrongHooks LineupEditor(int32_t team_id, int32_t mode, std::string_view button_key,
                                    Action<const Ref<ZhenRongDetail>&> confirmed = {});
  /// A class's rewards, [item, count] entries; an entry shorter than that is skipped.
  static Array<Ref<entity::EquipItem>> RewardsOf(const ValueList& entries);

  /// An attack on the player's base came after the newest log entry read.
  bool IsBaseAttacked() const;

  const Ref<ArenaModel> model = NewModel<ArenaModel>(this);
  /// The last of each opened through the control, kept after it hides: each opens new (`ShowNew`), which `FindOne`
  /// cannot find, and `IsArenaPanelVisable` asks whether the last one shows.
  Weak<ArenaFinishPanel> _finish_panel;
  Weak<ArenaVsPanel> _arena_vs_panel;
  Weak<ArenaJichengPanel> _arena_jicheng_panel;
  Weak<ArenaLevelUpPanel> _arena_levelup_panel;

 private:
  /// In the arena's scene only; a finish that comes elsewhere is kept and opens nothing.
  void ShowFinishPanel();
  /// The bottom bar's dot while tickets are left; unchanged while the arena is closed.
  void updateRedflag();
};

}  // namespace dravik
