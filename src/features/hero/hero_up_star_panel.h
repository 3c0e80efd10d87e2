#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Raises a hero's stars.
class HeroUpStarPanel : public MyPanel2 {
 public:
  HeroUpStarPanel();

  /// The hero after and before its new star.
  static void ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& oldinfo);

  Ref<HeroInfo> heroinfo;
  Ref<HeroInfo> oldinfo;
};

}  // namespace dravik
