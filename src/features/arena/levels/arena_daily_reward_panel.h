#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// The daily reward of the player's class, in the first reward's window; it closes when the reward is taken. The back
/// key leaves it open.
class ArenaDailyRewardPanel : public MyPanel2 {
 public:
  ArenaDailyRewardPanel();
  static Ref<ArenaDailyRewardPanel> ShowPanel();

 private:
  void OnRefresh() override;
  bool OnPressBack() override { return false; }

  Node<SceneObject> _level{this, "level"};
  Node<List> _rewards{this, "reward_info/rewards/list"};
};

}  // namespace dravik
