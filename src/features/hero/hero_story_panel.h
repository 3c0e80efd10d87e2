#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A hero's story.
class HeroStoryPanel : public MyPanel2 {
 public:
  HeroStoryPanel();
};

}  // namespace dravik
