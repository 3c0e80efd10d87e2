#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Shown when a finished battle's requests stay unacknowledged: the player may go on waiting, or give the battle up.
class FightReconnectStatusPanel : public MyPanel2 {
 public:
  FightReconnectStatusPanel();

  static void ShowStatusPanel(bool show);
  bool OnPressBack() override { return true; }

  /// How many requests were waiting when the battle began to watch them.
  static inline int START_VERITY_NUM = 0;

 private:
  void OnShow() override;
  void Wait() { ShowWaitButton(true); }
  void Quit();
  void ShowWaitButton(bool pressed);
  Routine _Update();
};

}  // namespace dravik
