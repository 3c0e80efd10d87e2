#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// A guild member's browser of the other guilds, page by page and by name.
class GangViewListPanel : public MyPanel2 {
 public:
  GangViewListPanel() : MyPanel2({.tree = "gang_select_panel", .mode = ShowMode::Modal}) {}
  static Ref<GangViewListPanel> ShowPanel() { return ShowNew<GangViewListPanel>(); }
};

}  // namespace dravik
