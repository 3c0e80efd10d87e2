#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(activity): the activity hub.
class ActivityControl : public Control {
 public:
  /// Opens the hub on that tab.
  void ShowPanel(int selectid) {}
  void ShowPanel(std::string_view tab) {}
};

}  // namespace dravik
