#pragma once

#include "ui/common/effects/icon_fly_interface.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

// TODO(main_ui): the role's head, level, experience and energy.
/// The main screen's head bar; experience flies to its icon.
class HeadLogic : public UILogic, public IIconFlyInterface {
 public:
  /// The child "icon".
  Weak<SceneObject> GetHeadGo() const { return FindChild("icon"); }
  void OnFlyToTarget(int index, int total, int add_value) override {}
};

}  // namespace dravik
