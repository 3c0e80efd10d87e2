#pragma once

#include "core/scene/scene_behavior.h"
#include "data/defs/character_defs.h"
#include "features/boss/world/world_boss_model.h"
#include "ui/widgets/list/kept_items.h"

namespace dravik {

class WorldBossFightHpPanel;
namespace entity {
struct MonsterBase;
}
namespace PackReward {
struct Reward;
}

/// The world boss: the behaviour of its battle scene (sort 8), which shows the fight's bar while it stands, the finish
/// and killers windows as their replies land, and the daily reward that waits in the mailbox.
class WorldBossControl : public SceneBehavior {
 public:
  /// The ticket of the fights, counter 2.
  static constexpr int32_t kTicketItem = 21010270;
  /// The most stars a star row draws, whatever star a reward's text or a reply names.
  static constexpr int32_t kMostStars = 10;

  /// The monster row of a boss id that the server sends; null for 0, as for an id that the table lacks, which is
  /// logged. A redraw asks it once and passes the row on, so that one missing boss is one line.
  static Ref<entity::MonsterBase> BossRow(int32_t boss_id);

  /// Also the world boss's jump opens its window.
  void OnAppInit() override;
  void EnterScene() override;
  void LeaveScene() override;
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  /// Ends the battle as a loss.
  void ShowLeave() override;

  /// Opens the finish for a boss that survived; a kill's banner opens it itself.
  void ShowFinishPanel();
  void ShowKillerPanel();
  /// The first other reward of sort 3 from module 10, or null.
  Ref<PackReward::Reward> GetWorldBossDailyReward() const;

  const Ref<WorldBossModel> model = NewModel<WorldBossModel>(this);
  /// The rows of the screen's damage board, built once: a scroll and each new showing draw on them.
  const Ref<KeptItems> board_rows = New<KeptItems>();
  /// The battle's bar, from the scene's entry to its leave; null outside. The battle writes the player's damage into
  /// it.
  Ref<WorldBossFightHpPanel> _fight_hp_panel;
};

}  // namespace dravik
