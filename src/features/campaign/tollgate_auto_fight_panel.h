#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Sweeps a passed stage a number of times with tickets, with the sweep's own line-up.
class TollgateAutoFightPanel : public MyPanel2 {
 public:
  TollgateAutoFightPanel();

  /// A new panel each time, which becomes `p`.
  static Ref<TollgateAutoFightPanel> ShowPanel(int32_t tollgate_id);

  static inline Weak<TollgateAutoFightPanel> p;
  int32_t tollgate_id = 0;

 private:
  // TODO(campaign): the sweep panel.
};

}  // namespace dravik
