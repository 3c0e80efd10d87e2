#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The prompt of the town's first entry that asks the player to invite friends; its showing paces the next one.
class InvitePanel : public MyPanel2 {
 public:
  InvitePanel();

 private:
  void OnShow() override;
  void GoToFriends();
};

}  // namespace dravik
