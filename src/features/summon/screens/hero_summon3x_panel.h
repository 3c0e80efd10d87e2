#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The triple offer: its gift pack while it can be bought, then single draws from its pool.
class HeroSummon3xPanel : public MyPanel2 {
 public:
  /// The gift pack that the offer sells.
  static constexpr int32_t GIFT_BASE_ID = 49;

  HeroSummon3xPanel();

  /// Server seconds until which another draw is refused; 0 lets one through.
  int32_t NextSummonExpire = 0;

  // TODO(summon): the offer's window.
};

}  // namespace dravik
