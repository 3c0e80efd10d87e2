#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Splits a hero, and its automatic settings.
class HeroSplitPanel : public MyPanel2 {
 public:
  HeroSplitPanel();
};

}  // namespace dravik
