#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The season's log of attacks and defences.
// TODO(championship): the window.
class ChampionshipRecordPanel : public MyPanel2 {
 public:
  ChampionshipRecordPanel();
  static Ref<ChampionshipRecordPanel> ShowPanel();
};

}  // namespace dravik
