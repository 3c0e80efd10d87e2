#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ZhenRongDetail;

/// The confirmation of a changed defence line-up, which sends it and so signs up.
// TODO(championship): the window.
class ChampionshipDefenceTipPanel : public MyPanel2 {
 public:
  ChampionshipDefenceTipPanel();
  static Ref<ChampionshipDefenceTipPanel> ShowPanel(const Ref<ZhenRongDetail>& data);
};

}  // namespace dravik
