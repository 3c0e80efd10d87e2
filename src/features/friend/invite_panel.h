#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The prompt of the town's first entry that asks the player to invite friends; its showing paces the next one.
class InvitePanel : public MyPanel2 {
 public:
  InvitePanel();

 private:
  /// Draws nothing from a model: its texts are the layout's. A showing tells the server the prompt was seen, which
  /// starts the wait before it is offered again.
  void OnShow() override;
  void GoToFriends();
};

}  // namespace dravik
