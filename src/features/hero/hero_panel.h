#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The hero roster.
class HeroPanel : public MyPanel2 {
 public:
  HeroPanel();
};

}  // namespace dravik
