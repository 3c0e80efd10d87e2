#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A skill's description.
class SkillTipPanel : public MyPanel2 {
 public:
  SkillTipPanel();

  Ref<HeroInfo> heroinfo;
};

}  // namespace dravik
