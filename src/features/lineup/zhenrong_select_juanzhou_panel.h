#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Picks the line-up's scrolls.
class ZhenrongSelectJuanzhouPanel : public MyPanel2 {
 public:
  ZhenrongSelectJuanzhouPanel();
};

}  // namespace dravik
