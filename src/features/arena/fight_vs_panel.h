#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ZhenRongDetail;

/// A test battle of a line-up against another of the player's.
// TODO(arena): the window.
class FightVsPanel : public MyPanel2 {
 public:
  FightVsPanel();
  static Ref<FightVsPanel> ShowVsPanel(const Ref<ZhenRongDetail>& defence_detail, int32_t wanfa_id);
};

}  // namespace dravik
