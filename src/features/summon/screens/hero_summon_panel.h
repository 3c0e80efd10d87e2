#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The screen of one hero pool: its heroes as a carousel, the one- and ten-draw with their costs, the free draw's
/// countdown, the advert draw, the stamp progress and the first ten-draw's bonus.
class HeroSummonPanel : public MyPanel2 {
 public:
  HeroSummonPanel();

  /// Set by the control before each showing.
  int32_t PoolID = 0;
  /// Server seconds until which another draw is refused; 0 lets one through.
  int32_t NextSummonExpire = 0;
  /// False, for the rest of the run, once the player declined an advert.
  static inline bool WantViewAds = true;

  // TODO(summon): the screen.
};

}  // namespace dravik
