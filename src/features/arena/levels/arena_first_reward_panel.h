#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// The reward of the class that the player has just reached for the first time.
class ArenaFirstRewardPanel : public MyPanel2 {
 public:
  ArenaFirstRewardPanel();
  static Ref<ArenaFirstRewardPanel> ShowPanel();

 private:
  void OnRefresh() override;

  Node<SceneObject> _level{this, "level"};
  Node<List> _rewards{this, "rewards/list"};
};

}  // namespace dravik
