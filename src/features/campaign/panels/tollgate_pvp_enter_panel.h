#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A duel stage before its battle: the opponents' heroes beside the player's team, which a swipe changes.
class TollgatePVPEnterPanel : public MyPanel2 {
 public:
  TollgatePVPEnterPanel();

  /// A new panel each time, which becomes `p`.
  static Ref<TollgatePVPEnterPanel> ShowPanel(int32_t tollgate_id);

  static inline Weak<TollgatePVPEnterPanel> p;
  int32_t tollgate_id = 0;

 private:
  // TODO(campaign): the duel's entry panel.
};

}  // namespace dravik
