#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The hall: every hero and equipment pool, mixed by their order, with countdowns, red dots and banners.
class HeroSummonListPanel : public MyPanel2 {
 public:
  HeroSummonListPanel();

  // TODO(summon): the hall.
};

}  // namespace dravik
