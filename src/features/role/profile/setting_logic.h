#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// The settings tab of the role window: the player's card, the community pages, and the entries of the account's
/// and the game's settings.
class SettingLogic : public UILogic {
 public:
  SettingLogic();

 private:
  void OnRefresh() override { updateview(); }
  void updateview();
  /// The gift code's input window.
  void ShowCodeInput();
};

}  // namespace dravik
