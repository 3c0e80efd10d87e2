#pragma once

#include "base/base.h"

namespace dravik {

class MyPanel2;

/// The activity boss.
struct ActiveBossMainPanel {
  // TODO(boss): the window.
  static Ref<MyPanel2> ShowPanel(int active_id, int difficult) { return nullptr; }
};

/// The world boss.
struct WorldBossMainPanel {
  /// Null while the window is not there: a tip says that it is coming.
  static Ref<MyPanel2> ShowPanel();
};

}  // namespace dravik
