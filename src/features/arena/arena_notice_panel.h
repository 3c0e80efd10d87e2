#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The arena's unlock notice.
// TODO(arena): the window.
class ArenaNoticePanel : public MyPanel2 {
 public:
  ArenaNoticePanel();
  static Ref<ArenaNoticePanel> ShowPanel();
};

}  // namespace dravik
