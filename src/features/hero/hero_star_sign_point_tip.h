#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A star-sign point's description.
class HeroStarSignPointTip : public MyPanel2 {
 public:
  HeroStarSignPointTip();

  static void hidepanel();
};

}  // namespace dravik
