#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Raises a hero's skills.
class HeroSkillUpPanel : public MyPanel2 {
 public:
  HeroSkillUpPanel();

  Ref<HeroInfo> heroinfo;
};

}  // namespace dravik
