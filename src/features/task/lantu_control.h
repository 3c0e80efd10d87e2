#pragma once

#include "core/module/module.h"

namespace dravik {

class MyPanel2;

// TODO(task): the season track.
class LantuControl : public Control {
 public:
  /// The icon's count and red dot on the main screen.
  void UpdateRedFlag(bool check) {}
};

struct LantuMainPanel {
  // TODO(task): the season track's window.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};

}  // namespace dravik
