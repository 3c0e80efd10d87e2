#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangBossNewModel;
class GangModel;
class List;
class RawImage;
class Text;
namespace PackReward {
struct M2C_REWARD_FETCH_OTHER;
struct Reward;
struct RewardEquipItem;
}  // namespace PackReward

/// The reward of a new boss's period, fetched from the other rewards: how the period ended, the boss and its star, the
/// rank and grade, the boxes and the other items. It stays until the reward is fetched.
class GangBossNewEndRewardPanel : public MyPanel2 {
 public:
  explicit GangBossNewEndRewardPanel(Ref<PackReward::Reward> reward_info);
  static Ref<GangBossNewEndRewardPanel> ShowPanel(Ref<PackReward::Reward> reward_info) {
    return ShowNew<GangBossNewEndRewardPanel>(std::move(reward_info));
  }

  const Ref<PackReward::Reward> reward_info;
  // Read from the reward's values; all 0 for a reward that carries too few.
  int32_t is_win = 0;
  int32_t boss_id = 0;
  int32_t star = 0;
  int32_t is_rare = 0;
  int32_t rank = 0;
  int32_t evaluate = 0;
  int32_t box_star = 0;
  int32_t color = 0;
  int32_t is_new_join = 0;
  int32_t next_star = 0;
  /// The fetch's answer came while the window showed.
  bool has_get = false;

 private:
  void OnInit() override;
  /// The parts' reveal, played once a showing.
  void OnShow() override { PlayAnim(); }
  void OnRefresh() override { UpdateUI(); }
  void ShowTips();
  /// Fetches the reward, or once fetched closes.
  void Fetch();
  bool OnPressBack() override { return false; }

  void PlayAnim();
  void UpdateUI();
  /// The boxes' row and count, or false after logging the one missing.
  bool FindRows(int32_t& box_num, int32_t& box_equip) const;
  void UpdateEquips(Weak<SceneObject> item, Ref<PackReward::RewardEquipItem> data);
  void HandleGetReward(const Ref<PackReward::M2C_REWARD_FETCH_OTHER>& data);

  Ref<GangModel> _model;
  Ref<GangBossNewModel> _bossmodel;
  Node<RawImage> _boss{this, "part1/boss_info/boss"};
  Node<List> _boxes{this, "part6/reward1"};
  /// Its caption.
  Node<Text> _boxes_title{this, "part6/title_rewrad1/Text"};
  /// The fetch's caption.
  Node<Text> _fetch{this, "btn_ok/Text"};
};

}  // namespace dravik
