#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackArena {
struct ArenaPkLog;
}

/// One fight of the arena's log.
// TODO(arena): the window.
class ArenaRecordTipsPanel : public MyPanel2 {
 public:
  ArenaRecordTipsPanel();
  static Ref<ArenaRecordTipsPanel> ShowPanel(const Ref<PackArena::ArenaPkLog>& data);
};

}  // namespace dravik
