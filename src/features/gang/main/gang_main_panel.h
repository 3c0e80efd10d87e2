#pragma once

#include "ui/common/notice_control.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The player's guild: its info, members, both bosses, the expeditions and the war, each a tab, with the guild's chat
/// on the first two.
class GangMainPanel : public MyPanel2 {
 public:
  explicit GangMainPanel(std::string tag)
      : MyPanel2({.tree = "gang_info_panel", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}),
        tag(std::move(tag)) {}
  /// Until the window is built, a tip says that it is coming.
  static Ref<GangMainPanel> ShowPanel(std::string tag) {
    NoticeControl::ShowComingTip();
    return nullptr;
  }
  /// The expeditions' tab is the one chosen.
  bool IsShowExplore() const { return false; }

  const std::string tag;
};

}  // namespace dravik
