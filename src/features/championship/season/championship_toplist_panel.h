#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChampionshipModel;
class HeroIdLevel;
class ToggleGroup;
namespace PackChampionships {
struct toplist;
}
namespace entity {
struct ChampionShipReward;
struct EquipItem;
}  // namespace entity

/// The season's board, in the server's order, each entry with its defence's heroes. It shows "no_info" before the
/// season's start and until a board comes; it redraws as each board arrives.
class ChampionshipToplistPlayerLogic : public UILogic {
 public:
  ChampionshipToplistPlayerLogic();
  /// The tap on a hero of a row: the hero's card from its row at the board's level; nothing for a hero without its row.
  static void ShowBoardHero(const Ref<HeroIdLevel>& hero);

 private:
  void OnRefresh() override;
  void UpdateTopPlayer(Weak<SceneObject> item, Ref<PackChampionships::toplist> row);

  const Ref<ChampionshipModel> _model;
};

/// The rewards of the season's tier by rank or by share of players, the player's grade marked.
class ChampionshipToplistRewardLogic : public UILogic {
 public:
  ChampionshipToplistRewardLogic();
  /// The background of a grade's place 1 to 5, the best first; empty for any other.
  static std::string GetRewardBg(int32_t evaluate);

 private:
  void OnRefresh() override;
  void UpdateRewards(Weak<SceneObject> item, Ref<entity::ChampionShipReward> row);

  const Ref<ChampionshipModel> _model;
};

/// The season's board and its rewards as two tabs, the score with grade and rank, and the time to the season's end.
class ChampionshipToplistPanel : public MyPanel2 {
 public:
  explicit ChampionshipToplistPanel(std::string tag);
  static Ref<ChampionshipToplistPanel> ShowPanel(std::string tag) { return ShowNew<ChampionshipToplistPanel>(tag); }

  /// The tab selected for a player signed up: "toplist" or "reward".
  const std::string tag;

 private:
  void OnShow() override;
  void OnRefresh() override;
  Routine _UpdateTime(Weak<SceneObject> go_times, int32_t end_time);

  const Ref<ChampionshipModel> _model;
  Ref<ChampionshipToplistPlayerLogic> _player;
  Ref<ChampionshipToplistRewardLogic> _reward;
  Node<SceneObject> _times{this, "times"};
  Node<ToggleGroup> _tabs{this, "tap_group"};
  Node<SceneObject> _score{this, "score/score"};
  Node<SceneObject> _standing{this, "standing/Text"};
};

}  // namespace dravik
