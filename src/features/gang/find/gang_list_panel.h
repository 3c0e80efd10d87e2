#pragma once

#include "ui/common/notice_control.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The guilds to join, page by page, with a search by name, quick join and founding. The game keeps one, so that its
/// lists outlive a hide.
class GangListPanel : public MyPanel2 {
 public:
  GangListPanel() : MyPanel2({.tree = "gang_select_panel", .mode = ShowMode::Modal}) {}
  /// The one that the game keeps. Until the window is built, a tip says that it is coming.
  static Ref<GangListPanel> ShowPanel() {
    NoticeControl::ShowComingTip();
    return nullptr;
  }
};

}  // namespace dravik
