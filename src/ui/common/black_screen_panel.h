#pragma once

namespace dravik {

class BlackScreenPanel {
 public:
  // TODO(ui/common): fade the screen between two opacities.
  static void ShowPanel(float from, float to, float duration) {}
};

}  // namespace dravik
