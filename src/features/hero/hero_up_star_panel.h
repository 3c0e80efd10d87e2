#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Raises a hero's stars.
class HeroUpStarPanel : public MyPanel2 {
 public:
  HeroUpStarPanel();
};

}  // namespace dravik
