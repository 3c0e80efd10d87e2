#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// Founding a guild: its name, badge and language, for the price of "gang_create".
class GangCreatePanel : public MyPanel2 {
 public:
  GangCreatePanel()
      : MyPanel2({.tree = "gang_creation_panel", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}
  static Ref<GangCreatePanel> ShowPanel() { return ShowNew<GangCreatePanel>(); }
};

}  // namespace dravik
