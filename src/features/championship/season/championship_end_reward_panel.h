#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChampionshipModel;
namespace PackReward {
struct M2C_REWARD_FETCH_OTHER;
struct Reward;
}  // namespace PackReward

/// The season's end: the final score and rank, the grade's tier, a marker climbing the bar of shares of players to the
/// player's place, and the claim of the season's reward from the mail box, whose items then show.
class ChampionshipEndRewardPanel : public MyPanel2 {
 public:
  ChampionshipEndRewardPanel();
  /// The shown one, if any, so that a reward arriving meanwhile opens no second: the town's entry and the return from a
  /// season's battle both look for the reward.
  static Ref<ChampionshipEndRewardPanel> ShowPanel(const Ref<PackReward::Reward>& data);
  /// What `ShowOne` hands over at each opening; the season's figures are read again from the reward.
  void OpenWith(Ref<PackReward::Reward> data);

  /// The tier of a share of players ahead, in per cent, among the season tier's rows by share; 0 for none.
  static int32_t findNewRanking(int32_t quality, float perc);

 private:
  void OnRefresh() override;
  void Claim();
  void HandleFetchReward(Ref<PackReward::M2C_REWARD_FETCH_OTHER> other_data);
  Routine _UpdatePanel();

  const Ref<ChampionshipModel> model;
  /// Cleared once claimed.
  Ref<PackReward::Reward> reward_data;
  /// Only a claim sent from here opens the items.
  bool show_reward = false;
  int32_t score = 0;
  int32_t rank = 0;
  int32_t totalnum = 0;
  int32_t evaluate = 0;
  int32_t quality = 0;
  /// Of the grade, 1 to 5; 0 without its row.
  int32_t ranking = 0;
  Node<SceneObject> _score{this, "player_info/info1/Text1"};
  Node<SceneObject> _rank{this, "player_info/info2/Text2"};
  Node<SceneObject> _grade{this, "result_info/title_info/icon"};
  Node<SceneObject> _bar{this, "result_info/img_toplist_info/progress_bar"};
};

}  // namespace dravik
