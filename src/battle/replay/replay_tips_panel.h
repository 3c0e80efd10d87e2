#pragma once

#include "ui/framework/panel/my_panel2.h"
#include "ui/widgets/image/image.h"

namespace dravik {

/// Shown while a recording is fetched. It gives up after ten seconds.
class ReplayTipsPanel : public MyPanel2 {
 public:
  ReplayTipsPanel() : MyPanel2(Dialog("replay_loading")) {}

 private:
  void OnShow() override { StartTask("auto", RunOutOfTime()); }
  Routine RunOutOfTime();

  Node<Image> _bar{this, "silder"};
};

}  // namespace dravik
