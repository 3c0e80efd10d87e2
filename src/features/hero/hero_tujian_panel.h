#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The collection book.
class HeroTujianPanel : public MyPanel2 {
 public:
  HeroTujianPanel();
};

}  // namespace dravik
