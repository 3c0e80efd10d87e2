#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A period activity's hub: a button per function, each with its red dot, and the time of the activity's phase.
// TODO(activity): the activity's entrance.
class PeriodActivityEnterPanel : public MyPanel2 {
 public:
  using MyPanel2::MyPanel2;

  /// The activity asks for a campaign stage that the player has not passed; unknown progress does not block.
  static bool IsTollgateLimit(int active_id);
  bool IsTollgateLimit() const { return IsTollgateLimit(ActiveID); }

  int ActiveID = 0;
};

}  // namespace dravik
