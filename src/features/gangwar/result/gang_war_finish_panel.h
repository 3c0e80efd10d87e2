#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gangwar): a war battle's result, which the model keeps, and the way back to the town.
class GangWarFinishPanel : public MyPanel2 {
 public:
  static Ref<GangWarFinishPanel> ShowPanel() { return nullptr; }
};

}  // namespace dravik
