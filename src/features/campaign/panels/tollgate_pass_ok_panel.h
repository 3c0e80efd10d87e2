#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A won stage with its rating: the heroes' scores and growth, and the way on to the rewards.
class TollgatePassOKPanel : public MyPanel2 {
 public:
  TollgatePassOKPanel();

  static Ref<TollgatePassOKPanel> ShowPanel();

 private:
  bool OnPressBack() override { return true; }
};

}  // namespace dravik
