#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Splits a hero, and its automatic settings.
class HeroSplitPanel : public MyPanel2 {
 public:
  HeroSplitPanel();

  static void showPanel(const Ref<HeroInfo>& info);
  static void hidepanel();

  Ref<HeroInfo> heroinfo;
};

}  // namespace dravik
