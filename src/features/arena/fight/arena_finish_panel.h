#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

namespace entity {
struct EquipItem;
}

/// The end of an arena fight: win or loss, the class before it, the rewards with honour first, the score's change, and
/// after a defeat the re-fight while any is left. Leaving it leaves the arena's scene.
class ArenaFinishPanel : public MyPanel2 {
 public:
  ArenaFinishPanel();
  static Ref<ArenaFinishPanel> ShowPanel();

 private:
  void OnRefresh() override;
  bool OnPressBack() override;
  void UpdateUI();
  void UpdateReward();
  void UpdateTaskInfo();
  void HandleGetSpeedResp(int32_t index) { UpdateTaskInfo(); }
  void FightAgain();
  void ShowReward(const Ref<entity::EquipItem>& item);
  /// The daily task's chest: its reward, or its claim.
  void OpenTaskBox();
  /// Leaves the arena's scene as the confirmation does, and closes.
  void Exit();
  Routine _UpdatePanel();
  Routine _PlayScoreUp();

  Node<SceneObject> _badge{this, "season/level"};
  Node<SceneObject> _refight{this, "bg_bottom/btn_group/btn_fight_again"};
  Node<List> _rewards{this, "reward/win/rewards/list"};
};

}  // namespace dravik
