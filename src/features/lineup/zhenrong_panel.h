#pragma once

#include "features/lineup/zhenrong_logic.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The line-up editor.
class ZhenrongPanel : public MyPanel2 {
 public:
  ZhenrongPanel();

  const Ref<ZhenrongLogic> ZhenrongView = New<ZhenrongLogic>();
  /// Run when it closes.
  Action<> OncloseCallback;
};

}  // namespace dravik
