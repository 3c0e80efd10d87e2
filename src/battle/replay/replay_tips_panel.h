#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Shown while a recording is fetched. It gives up after ten seconds.
class ReplayTipsPanel : public MyPanel2 {
 public:
  ReplayTipsPanel() : MyPanel2("replay_loading", PanelDepth::Normal, ShowMode::Modal, BackgroundMode::SolidColor) {}

 private:
  void OnShow() override { StartTask("auto", RunOutOfTime()); }
  void OnClick(const std::string& id) override;
  Routine RunOutOfTime();
};

}  // namespace dravik
