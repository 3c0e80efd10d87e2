#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The daily reward of the player's class.
// TODO(arena): the window.
class ArenaDailyRewardPanel : public MyPanel2 {
 public:
  ArenaDailyRewardPanel();
  static Ref<ArenaDailyRewardPanel> ShowPanel();
};

}  // namespace dravik
