#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A hero's new star: the old card, the stars lit one by one, then the attributes, talents and power rolling on.
class HeroUpStarPanel : public MyPanel2 {
 public:
  HeroUpStarPanel();

  /// The hero after and before its new star.
  static void ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& old_info);

  Ref<HeroInfo> old_info;
  Ref<HeroInfo> now_info;
};

}  // namespace dravik
