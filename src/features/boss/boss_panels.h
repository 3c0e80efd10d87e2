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
  // TODO(boss): the window.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};

}  // namespace dravik
