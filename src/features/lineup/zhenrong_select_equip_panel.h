#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Picks a position's piece.
class ZhenrongSelectEquipPanel : public MyPanel2 {
 public:
  ZhenrongSelectEquipPanel();
};

}  // namespace dravik
