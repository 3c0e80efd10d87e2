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
  explicit ActiveBossResultPanel(Ref<PackReward::Reward> data);

  static Ref<ActiveBossResultPanel> ShowPanel(const Ref<PackReward::Reward>& data);
  /// The window opened last; the control opens no second one while it shows.
  static inline Weak<ActiveBossResultPanel> p;

  /// The claim's answer: after "btn_leave", the claimed items.
  void HandleFetchReward(const Ref<PackReward::M2C_REWARD_FETCH_OTHER>& reply);

  const Ref<PackReward::Reward> data;

 private:
  void OnShow() override;
  void OnClick(const std::string& id) override;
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
  bool show_reward = false;
  /// The window whose claim is out, kept until its answer comes, which may be after its hide.
  static inline Ref<ActiveBossResultPanel> claimed;
};

}  // namespace dravik
