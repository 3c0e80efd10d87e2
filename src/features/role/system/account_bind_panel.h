#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Reminds the player to bind the account to a platform account; binding leaves it open until the player closes it.
class AccountBindPanel : public MyPanel2 {
 public:
  AccountBindPanel();
};

/// Asks the player to grade the game; any way it hides tells the server that it was closed.
class AppStoreRatePanel : public MyPanel2 {
 public:
  AppStoreRatePanel();
  void OpenWith(int32_t occasion) { soritd = occasion; }

 private:
  /// The occasion, sent with every answer.
  int32_t soritd = 0;

  /// Sends the grade, 1 to 3, and thanks the player.
  void Rate(int32_t grade);
  void OnHide() override;
};

}  // namespace dravik
