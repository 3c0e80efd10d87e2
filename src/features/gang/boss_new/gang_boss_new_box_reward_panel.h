#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangBossNewModel;
class GangModel;
namespace entity {
struct EquipBase;
struct GangBossNewReward;
}  // namespace entity

/// The new boss's end rewards by star, the winners' rows and the losers' apart, with the row that the player's grade
/// and the boss's outcome would give marked.
class GangBossNewBoxRewardPanel : public MyPanel2 {
 public:
  GangBossNewBoxRewardPanel();
  static Ref<GangBossNewBoxRewardPanel> ShowPanel() { return ShowNew<GangBossNewBoxRewardPanel>(); }

  /// The star shown; it starts at the boss's.
  int32_t sel_star = 0;

 private:
  void OnInit() override;
  /// The old boss's details share the tree: a showing keeps their toggles and pages out of this window.
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  /// A box's pack opens what it may hold; any other reward its tip.
  static void ShowRewardTip(const Ref<entity::EquipBase>& base);
  void StepStar(int32_t step);

  void UpdateUI();
  void UpdateRewards(Weak<SceneObject> item, Ref<entity::GangBossNewReward> data);

  Ref<GangModel> _model;
  Ref<GangBossNewModel> _bossmodel;
  int32_t color = 0;
  int32_t evaluate = 0;
  /// The next row's background.
  bool show_bg = true;
  Node<SceneObject> _content{this, "reward_info/scroll/content"};
};

}  // namespace dravik
