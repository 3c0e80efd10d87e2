#pragma once

#include "features/lineup/zhenrong_info.h"

namespace dravik {

// TODO(lineup): the hero picker itself.
class ZhenrongSelectHeroLogic {
 public:
  /// Takes the hero out, or puts it into the first empty position; true when the line-up changed.
  static bool ClickZhenrongHeroItem(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<HeroInfo>& heroinfo);
};

}  // namespace dravik
