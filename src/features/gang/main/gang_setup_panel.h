#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The officers' settings: badge, name, join rule, arena grade and language.
class GangSetupPanel : public MyPanel2 {
 public:
  GangSetupPanel()
      : MyPanel2({.tree = "gang_setup", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}
  static Ref<GangSetupPanel> ShowPanel() { return ShowNew<GangSetupPanel>(); }
};

}  // namespace dravik
