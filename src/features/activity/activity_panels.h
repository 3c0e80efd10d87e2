#pragma once

#include "base/base.h"

namespace dravik {

class MyPanel2;

/// The gift list of a period activity, "period_act_gift{0}".
struct ActiveGiftListPanel {
  // TODO(activity): the window.
  static Ref<MyPanel2> ShowPanel(int active_id) { return nullptr; }
  /// The one shown last.
  static inline Ref<MyPanel2> p;
};

/// The gift calendar of a period activity, "period_act_gift{0}_c".
struct ActiveGiftCalenderPanel {
  // TODO(activity): the window.
  static Ref<MyPanel2> ShowPanel(int active_id) { return nullptr; }
  /// The one shown last.
  static inline Ref<MyPanel2> p;
};

}  // namespace dravik
