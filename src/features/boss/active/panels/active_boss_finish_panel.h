#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveBossModel;
class List;
class Text;
namespace entity {
struct ScoreAward;
}
namespace PackWorldBossActive {
struct B2C_WORLD_BOSS_ACTIVE_FINISH;
}

/// One star of an activity's boss: the points it needs.
struct ActiveBossStarPair {
  ActiveBossStarPair(int32_t starnum, int32_t score) : starnum(starnum), score(score) {}
  int32_t starnum;  ///< From 1.
  int32_t score;

  /// One a star of the boss function's `active_params`, in their order.
  static Array<ActiveBossStarPair> Of(int32_t active_id);
  /// The star of the last threshold that the points reach, or 0.
  static int32_t StarsOf(const Array<ActiveBossStarPair>& pairs, int32_t points);
};

/// The end of a fight: the points line by line, the heroes' bonus, the rank gained, the progress to the next reward
/// and the fight again. The back key leaves it open.
class ActiveBossFinishPanel : public MyPanel2 {
 public:
  ActiveBossFinishPanel(int32_t active_id, int32_t difficulty);

  static Ref<ActiveBossFinishPanel> ShowPanel(int32_t active_id, int32_t difficult) {
    return ShowNew<ActiveBossFinishPanel>(active_id, difficult);
  }

  const int32_t active_id;
  const int32_t difficulty;

 private:
  /// A reveal played once a showing: its lines are filled as the routine that shows them one by one starts.
  void OnShow() override;
  bool OnPressBack() override { return true; }

  /// The held finish of the activity with its result; null, logged, when the result is missing.
  Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_FINISH> HeldFinish() const;
  void UpdateCounter();
  void FillLines();
  void FillBonus();
  void FillRank();
  void FillProgress();
  void PlayAgain();
  /// The player's points before the fight.
  int32_t PointsBefore() const;
  /// The base total that the bonus multiplies.
  int32_t BaseTotal() const;
  Routine _UpdatePanel();
  Routine _ChangeNum(int32_t from, int32_t to);
  Routine _UpdateRate(Ref<entity::ScoreAward> start, Ref<entity::ScoreAward> end, int32_t from, int32_t to);

  const Ref<ActiveBossModel> _model;
  bool show_addi = false;
  bool show_addi_win = false;
  bool show_change = false;
  bool show_score = false;
  Ref<entity::ScoreAward> m_scorestart;
  Ref<entity::ScoreAward> m_scoreend;
  int32_t m_initScore = 0;
  int32_t m_endScore = 0;
  Node<List> _lines{this, "item1/info_list"};
  /// The total, which the reveal rolls up.
  Node<SceneObject> _total{this, "item2/result_info"};
  Node<SceneObject> _bonus{this, "item7/buff_info"};
  Node<SceneObject> _rank{this, "item3/rank_info"};
  /// The progress to the next points reward.
  Node<SceneObject> _progress{this, "item4/jifen_info"};
  Node<Text> _again{this, "btn_group/btn_play/Text"};
};

/// Before fighting again: the stars that the last fight reached, and the points.
class ActiveBossFinishTipPanel : public MyPanel2 {
 public:
  ActiveBossFinishTipPanel(int32_t active_id, int32_t difficult, int32_t sel_star, int32_t endScore, Action<> callback);

  static Ref<ActiveBossFinishTipPanel> ShowPanel(int32_t active_id, int32_t difficult, int32_t star, int32_t endScore,
                                                 Action<> callback) {
    return ShowNew<ActiveBossFinishTipPanel>(active_id, difficult, star, endScore, std::move(callback));
  }

  const int32_t active_id;
  const int32_t difficult;
  const int32_t sel_star;
  const int32_t endScore;

 private:
  void OnRefresh() override;
  void Confirm();

  const Ref<ActiveBossModel> _model;
  const Action<> callback;
  Node<SceneObject> _head{this, "player_info/head_hero"};
  Node<List> _stars{this, "item_list"};
};

}  // namespace dravik
