#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// A guild command (type 1) or a mass message (type 2), with its free count.
class GangSendMsgPanel : public MyPanel2 {
 public:
  explicit GangSendMsgPanel(int32_t show_type)
      : MyPanel2({.tree = "gang_info_input_tips", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}),
        show_type(show_type) {}
  static Ref<GangSendMsgPanel> ShowPanel(int32_t show_type) { return ShowNew<GangSendMsgPanel>(show_type); }

  const int32_t show_type;
};

}  // namespace dravik
