#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The activity window: its tabs on the left, the daily sign-in among them.
// TODO(activity): the activity window.
class ActivityPanel : public MyPanel2 {
 public:
  using MyPanel2::MyPanel2;

  /// Adds or removes the red dot of the tab `btn_id`.
  static void AddLeftFlags(std::string_view btn_id, bool add) {}
};

}  // namespace dravik
