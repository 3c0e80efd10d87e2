#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A faction's description.
class ZhenyingTipPanel : public MyPanel2 {
 public:
  ZhenyingTipPanel();
};

}  // namespace dravik
