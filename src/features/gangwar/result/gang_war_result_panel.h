#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangWarModel;
class List;
namespace PackGangWar {
struct ChTopRankInfo;
}
namespace PackReward {
struct Reward;
}
namespace entity {
struct EquipItem;
}

/// A war cycle's end: both guilds' final scores and the title, the members of either guild ranked by score, and the
/// reward, whose items fly in one by one; the leave button collects it, the close leaves it waiting.
class GangWarResultPanel : public MyPanel2 {
 public:
  GangWarResultPanel();
  /// The one window, kept between openings; hides the guild window, the war window and the detail first.
  static Ref<GangWarResultPanel> ShowPanel(const Ref<PackReward::Reward>& data);
  /// Whether the window is shown.
  static bool IsShown();
  void OpenWith(Ref<PackReward::Reward> reward);
  static void UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data);

  /// The reward that the window opened with.
  Ref<PackReward::Reward> data;
  /// The ranking shows the enemy guild's members.
  bool showEnemy = false;
  /// The own guild's id in that war, from the reward.
  int32_t gang_id = 0;

 private:
  /// Asks for the war's ranking, and draws the rewards once a showing, as their reveal plays.
  void OnShow() override;
  /// The guilds' scores and the ranking of the side chosen.
  void OnRefresh() override;
  void FlipSides();
  void Collect();

  void UpdateGangWarInfo();
  void UpdateTeamList();
  void UpdateRewards();
  void UpdatePlayer(Weak<SceneObject> item, Ref<PackGangWar::ChTopRankInfo> row);
  Routine _UpdatePanel();

  const Ref<GangWarModel> _model;
  Node<SceneObject> _line{this, "item_result/result_info/battle_info"};
  Node<List> _team{this, "item_result/result_info/team_info"};
  Node<List> _rewards{this, "content/rewards/list"};
};

}  // namespace dravik
