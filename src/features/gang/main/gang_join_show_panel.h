#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The popup that recommends a guild to a player without one.
class GangJoinShowPanel : public MyPanel2 {
 public:
  GangJoinShowPanel()
      : MyPanel2({.tree = "gang_tuijian_tips", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}
  static Ref<GangJoinShowPanel> ShowPanel() { return ShowNew<GangJoinShowPanel>(); }
};

}  // namespace dravik
