#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The applications to the player's guild, with its join rule and required arena grade.
class GangApplyMasterPanel : public MyPanel2 {
 public:
  GangApplyMasterPanel() : MyPanel2({.tree = "gang_application_dispose_panel", .mode = ShowMode::Modal}) {}
  static Ref<GangApplyMasterPanel> ShowPanel() { return ShowNew<GangApplyMasterPanel>(); }
};

}  // namespace dravik
