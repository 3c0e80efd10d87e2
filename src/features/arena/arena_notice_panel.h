#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The arena's unlock notice, which the town shows when the arena's base opens.
class ArenaNoticePanel : public MyPanel2 {
 public:
  ArenaNoticePanel();
  static Ref<ArenaNoticePanel> ShowPanel();
};

}  // namespace dravik
