#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A hero's card: its levels, skills and breakthroughs.
class HeroInfoPanel : public MyPanel2 {
 public:
  HeroInfoPanel();
};

}  // namespace dravik
