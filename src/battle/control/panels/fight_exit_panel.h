#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The battle's menu: leave, or open the settings.
class FightExitPanel : public MyPanel2 {
 public:
  FightExitPanel();

 private:
  void OnRefresh() override;
  /// Any other tap closes it.
  void OnClick(const std::string& /*id*/) override { PlayHide(); }
  void LeaveStage();
  void OpenSettings();
};

}  // namespace dravik
