#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ArtText;
class Image;

/// A shrinking bar and the seconds left until a deadline, which a skill's cut-in puts off. The caller hides it.
class CountDownPanel : public MyPanel2 {
 public:
  explicit CountDownPanel(float expire);

  static Ref<CountDownPanel> ShowCount(float expire) { return ShowNew<CountDownPanel>(expire); }

  /// On the scaled clock.
  float Expire;

 private:
  /// Starts the count, which draws the bar and the seconds itself at each frame.
  void OnShow() override { StartTask("count", _CountDown()); }
  Routine _CountDown();

  Node<Image> _bar{this, "progress_Bar"};
  Node<ArtText> _seconds{this, "Text"};
};

}  // namespace dravik
