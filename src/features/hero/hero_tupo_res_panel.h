#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// What a breakthrough gave.
class HeroTupoResPanel : public MyPanel2 {
 public:
  HeroTupoResPanel();
};

}  // namespace dravik
