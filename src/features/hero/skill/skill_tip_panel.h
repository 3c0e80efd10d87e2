#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Every sub-skill of one hero with its level and description. The hero control keeps one.
class SkillTipPanel : public MyPanel2 {
 public:
  SkillTipPanel();

  Ref<HeroInfo> heroinfo;
};

}  // namespace dravik
