#pragma once

#include "ui/common/effects/icon_fly_interface.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// The main screen's head bar: the role's picture, frame, pin, level and experience; experience flies to its icon.
class HeadLogic : public UILogic, public IIconFlyInterface {
 public:
  HeadLogic();

  /// The level and the experience bar of a head box.
  static void updateHeadBox(const Weak<SceneObject>& go, int rolelevel, int exp);
  /// The head's picture, which the icons flying to the head land on.
  Weak<SceneObject> GetHeadGo() const { return FindChild("icon"); }
  /// The box counts up as the icons land.
  void OnFlyToTarget(int index, int total, int add_value) override;

 private:
  void OnRefresh() override;
};

}  // namespace dravik
