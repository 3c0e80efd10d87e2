#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The screen of one equipment pool: its pieces as a carousel, the one- and ten-draw with their costs and the stamp
/// progress.
class EquipSummonPanel : public MyPanel2 {
 public:
  EquipSummonPanel();

  /// Set by the control before each showing.
  int32_t PoolID = 0;
  /// Server seconds until which another draw is refused; 0 lets one through.
  int32_t NextSummonExpire = 0;

  // TODO(summon): the screen.
};

}  // namespace dravik
