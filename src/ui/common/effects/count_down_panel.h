#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A shrinking bar and the seconds left until a deadline, which a skill's cut-in puts off. The caller hides it.
class CountDownPanel : public MyPanel2 {
 public:
  explicit CountDownPanel(float expire)
      : MyPanel2({.tree = "count_down_pane", .mode = ShowMode::Effect}), Expire(expire) {}

  static Ref<CountDownPanel> ShowCount(float expire) { return ShowNew<CountDownPanel>(expire); }

  /// On the scaled clock.
  float Expire;

 private:
  void OnShow() override { StartTask("count", _CountDown()); }
  Routine _CountDown();
};

}  // namespace dravik
