#pragma once

#include <unordered_map>

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveTollgateModel;
class HeroIdLevel;
class List;
class Text;
class ToggleGroup;
namespace entity {
struct EquipItem;
}
namespace PackActivityTollgate {
struct B2C_ACTIVITY_TOLLGATE_GET_AWARD;
struct B2C_ACTIVITY_TOLLGATE_LIST;
struct RankPerson;
struct ScoreRank;
struct TollgateItem;
struct TollgatePerson;
}  // namespace PackActivityTollgate
class ZhenRongDetail;
struct ZhenRongHeroInfo;

/// The ladder of one activity: the challenge, ranking and reward tabs, the difficulties, the player's rank and score
/// with the change that a fight made, and the countdown of the ladder.
class ActiveTollgateMainPanel : public MyPanel2 {
 public:
  /// `tag` is "tiaozhan", "toplist" or "reward"; a difficulty of 0 shows the first.
  ActiveTollgateMainPanel(int active_id, std::string tag, int difficult);
  static Ref<ActiveTollgateMainPanel> ShowPanel(int active_id, std::string tag, int difficult) {
    return ShowNew<ActiveTollgateMainPanel>(active_id, std::move(tag), difficult);
  }

  const int active_id;
  int Difficult() const { return difficult; }
  const std::string& Tag() const { return tag; }

 private:
  /// Asks for the difficulties' stages and the board, once a showing.
  void OnShow() override;
  /// The tab and difficulty chosen, with the player's standing and the ladder's time.
  void OnRefresh() override;
  void OnHide() override;
  void OnChange(const std::string& id) override;
  void ShowHero(const Ref<HeroIdLevel>& hero);
  void ShowItem(const Ref<entity::EquipItem>& item);
  void ShowPlayer(const std::string& unique_key);
  void ShowRanked(const Ref<PackActivityTollgate::RankPerson>& person);
  void ShowStagePlayer(const Ref<PackActivityTollgate::TollgatePerson>& person);
  /// A stage's head or arrow folds its row; the stage itself enters it.
  void FoldTapped();
  void TapStageTapped();

  void HandleRecvTollgate(int act_id, int level);
  void HandleRecvRankInfo(int act_id);
  void HandleRecvGetReward(const Ref<PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_GET_AWARD>& record);

  void UpdateMyInfo();
  Routine UpdateScoreChange(int new_rate, int old_rate, int old_score, int new_score);
  void UpdateTime();
  Routine _UpdateTime(int end_time, int type);

  // The challenge tab.
  void UpdateTiaozhanInfo();
  void UpdateStage(const Weak<SceneObject>& item, const Ref<PackActivityTollgate::TollgateItem>& stage);
  void UpdatePlayerItem(const Weak<SceneObject>& item, const Ref<PackActivityTollgate::TollgatePerson>& person);
  void Fold(const Ref<PackActivityTollgate::TollgateItem>& stage);
  void ShowColourTip();
  void TapStage(const Ref<PackActivityTollgate::TollgateItem>& stage);
  void EnterStage(const Ref<PackActivityTollgate::TollgateItem>& stage);
  void HandleReturn(const Ref<ZhenRongDetail>& lineup, const Ref<PackActivityTollgate::TollgateItem>& stage);

  // The ranking tab.
  void UpdateToplistInfo();
  void UpdateTopPlayer(const Weak<SceneObject>& item, const Ref<PackActivityTollgate::RankPerson>& person);

  // The reward tab.
  void UpdateRewardInfo();
  void UpdatePassReward(const Weak<SceneObject>& item);
  void OfferClaim(const Weak<SceneObject>& item, bool mine);
  Routine _UpdateItems();
  void Claim();

  int difficult;
  std::string tag;
  Ref<ActiveTollgateModel> _model;
  Ref<PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_LIST> tiaozhan_info;
  Ref<PackActivityTollgate::ScoreRank> _old_toplist;
  std::unordered_map<std::string, int> _old_ranks;  ///< The old board's rank by unique key.
  Array<Array<Ref<entity::EquipItem>>> _rewardlist;
  Ref<Object> _reward_data;
  Node<ToggleGroup> _levels{this, "tap_group"};
  Node<ToggleGroup> _tabs{this, "bottom/menu_group"};
  Node<Text> _time{this, "times/Text"};
  Node<List> _stages{this, "stage_info/scroll_rect_stage/content"};
  Node<List> _board{this, "toplist_info/scroll_rect_info/content"};
  Node<List> _rewards{this, "reward_info/scroll_rect_info/content/jifen_info"};
};

/// The end of a ladder fight, in its scene: win or loss, the four parts of the score, a new record, the rewards, and
/// the ways to fight again or leave.
class ActiveTollgateFinishPanel : public MyPanel2 {
 public:
  explicit ActiveTollgateFinishPanel(int active_id);
  static Ref<ActiveTollgateFinishPanel> ShowPanel(int active_id) {
    return ShowNew<ActiveTollgateFinishPanel>(active_id);
  }

  const int active_id;

 private:
  /// Takes the back key and starts the reveal, once a showing.
  void OnShow() override;
  /// The result, the score's parts and the rewards, from the campaign's finish.
  void OnRefresh() override;
  /// Leaves the battle as "btn_leave" does: the finish is the battle's last window.
  bool OnPressBack() override;
  Routine _UpdatePanel();
  void Leave();
  void Again();

  Node<List> _rewards{this, "content/rewards/list"};
};

/// Before a ladder fight whose line-up holds heroes above the difficulty's quality: lists them, and goes on or back.
class ActiveTollgateTipsPanel : public MyPanel2 {
 public:
  ActiveTollgateTipsPanel(int active_id, Array<Ref<ZhenRongHeroInfo>> heroInfos, Action<> callback);
  static Ref<ActiveTollgateTipsPanel> ShowPanel(int active_id, Array<Ref<ZhenRongHeroInfo>> heroInfos,
                                                Action<> callback) {
    return ShowNew<ActiveTollgateTipsPanel>(active_id, std::move(heroInfos), std::move(callback));
  }

  const int active_id;
  const Array<Ref<ZhenRongHeroInfo>> heroInfos;

 private:
  void OnRefresh() override;
  void Continue() { callback(); }

  const Action<> callback;
  Node<List> _heroes{this, "condition_info/hero_list"};
};

}  // namespace dravik
