#pragma once

#include "core/module/module.h"

namespace dravik {

/// The bars that lie over every scene, and the backdrop that turns touches into scene input.
class MainUIControl : public Control {
 public:
  // TODO(main_ui): show the parts of the behaviour's `MainUIMode`, and hide them again.
  Routine EnterScene() { co_return; }
  void LeaveScene() {}
};

}  // namespace dravik
