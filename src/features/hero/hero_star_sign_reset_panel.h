#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Resets a hero's star sign.
class HeroStarSignResetPanel : public MyPanel2 {
 public:
  HeroStarSignResetPanel();

  static void hidepanel();
};

}  // namespace dravik
