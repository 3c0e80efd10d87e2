#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// How a month card's team unlocks: the card's offer without it, the unlock at the team's price with it.
class IslandYuekaTipsPanel : public MyPanel2 {
 public:
  explicit IslandYuekaTipsPanel(int32_t team_id);

  const int32_t TeamID;

 private:
  void OnRefresh() override;
  void BuyPlus();
  void Unlock();
  void ConfirmUnlock();

  Node<SceneObject> _not_plus{this, "not_plus"};
  Node<SceneObject> _is_plus{this, "is_plus"};
};

}  // namespace dravik
