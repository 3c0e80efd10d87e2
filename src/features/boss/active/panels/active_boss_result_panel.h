#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveBossModel;
namespace PackReward {
struct M2C_REWARD_FETCH_OTHER;
struct Reward;
}  // namespace PackReward

/// The end reward of an activity's boss, waiting among the mailbox's other rewards: the final points, rank and grade on
/// the grade scale, and the claim.
class ActiveBossResultPanel : public MyPanel2 {
 public:
  ActiveBossResultPanel();

  /// The one window, kept between openings; the control opens it for no second reward while it shows.
  static Ref<ActiveBossResultPanel> ShowPanel(const Ref<PackReward::Reward>& data);
  void OpenWith(Ref<PackReward::Reward> reward);

  /// The claim's answer: after "btn_leave", the claimed items.
  void HandleFetchReward(const Ref<PackReward::M2C_REWARD_FETCH_OTHER>& reply);

  /// The reward that the window opened with.
  Ref<PackReward::Reward> data;

 private:
  /// A reveal played once a showing from the reward it opened with: the scale climbs to the place it draws.
  void OnShow() override;
  void Leave() { Claim(true); }
  void Exit() { Claim(false); }
  void Claim(bool show_items);

  const Ref<ActiveBossModel> _model;
  int32_t active_id = 0;
  int32_t score = 0;
  int32_t rank = 0;
  int32_t total_num = 0;
  int32_t evaluate = 0;
  int32_t difficult = 0;
  /// The reward whose claim is out, until its answer comes, which may be after the window's hide or its next opening.
  Ref<PackReward::Reward> _claim;
  /// The claim's answer shows the items: "btn_leave" asked for them.
  bool show_reward = false;
  Node<SceneObject> _scale{this, "result_info/img_toplist_info"};
};

}  // namespace dravik
