#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class WorldBossModel;
namespace PackReward {
struct Reward;
}
namespace entity {
struct WorldBossReward;
}

/// The grade rows of the world boss's tables, best first, as the grade, rank-rise and daily-reward windows draw them.
namespace WorldBossGrades {

/// The rows of type 3 of that star, and of that colour unless it is null, best grade first.
Array<Ref<entity::WorldBossReward>> RowsOf(int32_t star, Optional<int32_t> color);
/// The first row of that star, colour and grade, of any type, or null.
Ref<entity::WorldBossReward> RowOf(int32_t star, int32_t color, int32_t evaluate);

/// How a window draws its rows: which is the player's, with what damage, and the SS row's damage at least.
struct Variant {
  Optional<int32_t> own_evaluate;
  int32_t own_harm = 0;
  int32_t ten_score = 0;
};

void UpdateItem(const Weak<SceneObject>& item, const entity::WorldBossReward& row, const Variant& variant);

}  // namespace WorldBossGrades

/// The grades of the boss's star and colour, the player's own row with their damage, the window's time, and what the
/// player still needs for the next star.
class WorldBossToplistPanel : public MyPanel2 {
 public:
  WorldBossToplistPanel();

  static Ref<WorldBossToplistPanel> ShowPanel() { return ShowNew<WorldBossToplistPanel>(); }
  void HandleRecvTenScore(int32_t score);

 private:
  void OnShow() override;
  void OnRefresh() override;
  /// The S row's tap: the next star's grades, through a box that says what they ask.
  void ShowRankRise();

  const Ref<WorldBossModel> _model;
  int32_t ten_score = 0;
  Node<List> _rows{this, "toplist_info/content"};
};

/// The grades of the next star.
class WorldBossRankRisePanel : public MyPanel2 {
 public:
  WorldBossRankRisePanel();

  static Ref<WorldBossRankRisePanel> ShowPanel() { return ShowNew<WorldBossRankRisePanel>(); }
  void HandleRecvTenScore(int32_t score);

 private:
  void OnShow() override;
  void OnRefresh() override;

  const Ref<WorldBossModel> _model;
  int32_t ten_score = 0;
  Node<List> _rows{this, "toplist_info/content"};
};

/// The grade earned in the last window, the table it was earned against, its reward, and the claim.
class WorldBossDailyReward : public MyPanel2 {
 public:
  WorldBossDailyReward();

  static Ref<WorldBossDailyReward> ShowPanel() { return ShowNew<WorldBossDailyReward>(); }

 private:
  void OnRefresh() override;
  /// Without the world boss's screen beneath it claims nothing and closes.
  void Claim();
  /// Both windows' animations, then the claim.
  Routine _PlayScale(Weak<SceneObject> button);

  const Ref<WorldBossModel> _model;
  int32_t harm = 0;
  int32_t evaluate = 0;
  int32_t color = 0;
  Node<List> _rows{this, "result_info/toplist_info/content"};
  Node<List> _items{this, "result_info/reward_info/content/info/item_list"};
};

/// The grades' rewards of the boss's star, every colour. No window opens it.
class WorldBossRewardPanel : public MyPanel2 {
 public:
  WorldBossRewardPanel();

  static Ref<WorldBossRewardPanel> ShowPanel() { return ShowNew<WorldBossRewardPanel>(); }

 private:
  void OnRefresh() override;

  const Ref<WorldBossModel> _model;
  Node<List> _rows{this, "toplist_info/scroll_rect_info/content"};
};

}  // namespace dravik
