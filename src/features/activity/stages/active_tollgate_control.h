#pragma once

#include "core/event/my_event.h"
#include "core/scene/scene_behavior.h"

namespace dravik {

namespace PackActivityTollgate {
struct B2C_ACTIVITY_TOLLGATE_GET_AWARD;
struct B2C_ACTIVITY_TOLLGATE_GET_RANK;
struct B2C_ACTIVITY_TOLLGATE_LIST;
struct M2C_ACTIVITY_TOLLGATE_SHOW_AWARD;
struct ScoreRank;
}  // namespace PackActivityTollgate

/// The ladder of a period activity (its function of sort 8): the stage list of each difficulty with the player's
/// standing, the boards of the three difficulties, and the claims.
class ActiveTollgateModel : public Model {
 public:
  using StageList = PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_LIST;
  using Ranking = PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_GET_RANK;

  void OnAppInit() override;
  void OnRestart() override { InitData(); }

  void SendC2B_ACTIVITY_TOLLGATE_LIST(int active_id, int difficult);
  /// `award_sort` is `PackActivityTollgate::AWARD_SORT_*`.
  void SendC2B_ACTIVITY_TOLLGATE_GET_AWARD(int active_id, int difficult, int award_sort);
  void SendC2B_ACTIVITY_TOLLGATE_GET_RANK(int active_id);

  /// The activity's list of that difficulty, or null.
  Ref<StageList> GetTollgateList(int active_id, int difficult) const;
  /// The activity's lists, one a difficulty in order of first arrival; null before any.
  SharedArray<Ref<StageList>> GetTollgateLists(int active_id) const;
  /// The activity's boards, or null.
  Ref<Ranking> GetRankInfo(int active_id) const;

  /// Keeps the board of the difficulty as the player leaves it, to show the climb next time.
  void SaveOldTopList(int active_id, int difficult) const;
  /// The board last kept, read afresh: ranks and keys only; null without one.
  Ref<PackActivityTollgate::ScoreRank> GetOldRankInfo(int active_id, int difficult) const;

  /// The player's standing as the main window showed it when it last closed, to play the change after a fight.
  struct Standing {
    int rank_id = 0;
    int total_rank = 0;
    int total_score = 0;
  };
  Standing last_standing;

  MyEvent<int, int> RecvTollgateList;  ///< Activity, difficulty.
  MyEvent<int> RecvRankInfo;           ///< Activity.
  MyEvent<const Ref<PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_GET_AWARD>&> RecvGetReward;

 private:
  void InitData();
  void RecvB2C_ACTIVITY_TOLLGATE_LIST(const Ref<StageList>& reply);
  void RecvB2C_ACTIVITY_TOLLGATE_GET_RANK(const Ref<Ranking>& reply);
  void RecvB2C_ACTIVITY_TOLLGATE_GET_AWARD(const Ref<PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_GET_AWARD>& reply);
  void RecvM2C_ACTIVITY_TOLLGATE_SHOW_AWARD(const Ref<PackActivityTollgate::M2C_ACTIVITY_TOLLGATE_SHOW_AWARD>& reply);

  std::map<int, Array<Ref<StageList>>> _active_list;
  std::map<int, Ref<Ranking>> _active_rank_list;
};

/// The ladder's windows and red dots, its rank rules, and the behaviour of its fights' scene (sort 10).
class ActiveTollgateControl : public SceneBehavior {
 public:
  /// The fights' scene sort.
  static constexpr int kSceneSort = 10;

  void OnAppInit() override;

  void ShowActiveTollgatePanel(int active_id, std::string_view tag, int difficult);
  void ShowActiveTollgateResultPanel(int active_id);

  /// A clear or rank award of a difficulty can be claimed.
  bool CheckRewardHasRedflag(int active_id) const;
  /// The ladder has started and the player has the stamina for a fight.
  bool CheckTiaozhanRedflag(int active_id) const;
  bool CheckTongguanRewardRedflag(int active_id, int difficult) const;
  /// The ladder is over, the player ranked and the rank award unclaimed.
  bool CheckRankReddot(int active_id, int difficult) const;
  /// A top rank itself, else the truncated share of the ranked players in percent; 0 unranked.
  int GetRankRate(int active_id, int difficult, int rank, int total_rank) const;
  /// What the windows show of a rank: its title for a top rank, "-" unranked, else the share as "{0}%".
  std::string GetRankTitle(int active_id, int difficult, int rank, int total_rank) const;
  /// The top quality a difficulty allows its heroes without a warning; 0 for a bad difficulty.
  int GetQualityByDifficult(int difficult) const;
  /// The mode of the difficulty's line-up: 9, 10 or 11.
  static int WanfaOf(int difficult);

  void ShowLeave() override;
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }

  const Ref<ActiveTollgateModel> model = NewModel<ActiveTollgateModel>(this);

 private:
  bool IsTopRank(int active_id, int difficult, int rank) const;
};

}  // namespace dravik
