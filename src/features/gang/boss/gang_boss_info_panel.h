#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
namespace entity {
struct GangBossReward;
}
namespace PackGangBoss {
struct gangBossInfo;
}

/// The old boss's monsters and the rewards of its star, on two pages that the toggles "tags" choose.
class GangBossInfoPanel : public MyPanel2 {
 public:
  GangBossInfoPanel();
  static Ref<GangBossInfoPanel> ShowPanel() { return ShowNew<GangBossInfoPanel>(); }

 private:
  void OnInit() override;
  /// A showing opens on its second tab.
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void OnChange(const std::string& id) override;

  void UpdateUI();
  void UpdateBossInfo();
  void UpdateRewardInfo();
  void UpdateGangBoss(Weak<SceneObject> item, Ref<PackGangBoss::gangBossInfo> data);
  void UpdateReward(Weak<SceneObject> item, Ref<entity::GangBossReward> row);

  Ref<GangModel> _model;
  Node<ToggleGroup> _tags{this, "tags"};
  Node<SceneObject> _bossinfo{this, "viewstack/boss_info"};
  Node<SceneObject> _rewardinfo{this, "viewstack/reward_info"};
};

}  // namespace dravik
