#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A skill's description.
class SkillTipPanel : public MyPanel2 {
 public:
  SkillTipPanel();
};

}  // namespace dravik
