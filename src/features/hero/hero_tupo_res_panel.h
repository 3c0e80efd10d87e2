#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// What a breakthrough gave.
class HeroTupoResPanel : public MyPanel2 {
 public:
  HeroTupoResPanel();

  /// The hero after and before its breakthrough.
  static void ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& oldinfo);

  Ref<HeroInfo> heroinfo;
  Ref<HeroInfo> oldinfo;
};

}  // namespace dravik
