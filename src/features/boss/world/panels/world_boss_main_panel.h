#pragma once

#include "features/boss/boss_room.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class CommonDanmuLogic;
class HeroIdLevel;
class List;
class Text;
class WorldBossModel;
class ZhenRongDetail;
namespace entity {
struct MonsterBase;
}
namespace PackWorldBoss {
struct HarmTopllist;
struct WorldBossHarm;
}  // namespace PackWorldBoss

/// The world boss's screen: the boss in its room, its health and stars, whether its window is open, the damage lines,
/// the killer of the last boss, the board and the player's grade and tickets, and the way to attack. Showing it asks
/// for the boss and the board, and opens the day's reward that waits, or first the boss's new star.
class WorldBossMainPanel : public MyPanel2 {
 public:
  WorldBossMainPanel();

  static Ref<WorldBossMainPanel> ShowPanel();

  /// Everything from the model, at each boss that comes; the board stays as drawn while it is in view.
  void UpdateUI();
  /// The history's health and lines.
  void UpdateHistory();
  void UpdateCounter();
  /// Places a bare model id in the room as a boss's is placed; the developers' console's "worldboss" calls it.
  void UpdateRoomForTest(int32_t new_res_id);
  /// The line of one hit, for the drifting strip.
  std::string getHarmInfo(const PackWorldBoss::WorldBossHarm& harm) const;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnTerm() override;
  /// Everything, the board too, at the showing and at each board that comes.
  void OnRefresh() override;
  void ShowRanked(const Ref<PackWorldBoss::HarmTopllist>& entry);
  void ShowBossTip();

  void UpdateBoss(const entity::MonsterBase* monster);
  void UpdateHp(int32_t color, int64_t hp, int64_t max_hp);
  void UpdateStars(int32_t star);
  void UpdateGrade(int32_t now);
  /// The model's board, unless it is in view as drawn; `in_view` while the boss's window is open, which shows it.
  void DrawBoard(bool in_view);
  void UpdateTopPlayers(Weak<SceneObject> item, Ref<PackWorldBoss::HarmTopllist> entry);
  void UpdateHeros(Weak<SceneObject> item, Ref<HeroIdLevel> hero);
  /// The attack: tips in the pause, tickets bought when none is left, the warning of a new boss, then the editor.
  void HandleTiaozhan();
  void AskKillers();
  void EnterZhenrong();
  void HandleReturn(const Ref<ZhenRongDetail>& lineup);
  /// The ticket's text, "#615" and the tickets left of those stored; false without the counter.
  bool WriteTickets();

  Routine _UpdateTime();
  Routine _UpdateTimeEnd();
  Routine _UpdateCounterTime();
  Routine _UpdateHistory();

  const Ref<WorldBossModel> _model;
  BossRoom _room{BossRoom::Models::kGroupsOfThree};
  Weak<CommonDanmuLogic> _danmu;
  /// The damage board, a row for each player in view.
  Node<List> _board{this, "monster_info/jisha_info/scroll_rect_info/content"};
  /// Whether the board in view is the model's, drawn since the showing or since the board came.
  bool _board_drawn = false;
  /// Whether the boss's own damage lines went to the strip since the window showed.
  bool danmufirstshow = false;
};

/// A boss's description and the heroes that help against it.
class WorldBossTipPanel : public MyPanel2 {
 public:
  explicit WorldBossTipPanel(int32_t monster_id);

  static Ref<WorldBossTipPanel> ShowPanel(int32_t monster_id) { return ShowNew<WorldBossTipPanel>(monster_id); }

  const int32_t monster_id;

 private:
  void OnRefresh() override;

  Node<SceneObject> _info{this, "scroll_rect_info"};
  Node<SceneObject> _heroes{this, "hero_info"};
};

/// The boss's new star, before the day's reward, which any tap opens.
class WorldBossLevelUpPanel : public MyPanel2 {
 public:
  explicit WorldBossLevelUpPanel(int32_t star);

  static Ref<WorldBossLevelUpPanel> ShowPanel(int32_t star) { return ShowNew<WorldBossLevelUpPanel>(star); }

  /// As the opener gave it; the window draws the waiting reward's.
  const int32_t star;

 private:
  void OnShow() override;
  void OnRefresh() override;
  void OnClick(const std::string& id) override;

  Node<List> _stars{this, "star_group"};
  Node<Text> _desc{this, "desc_info/desc_text/Text"};
};

}  // namespace dravik
