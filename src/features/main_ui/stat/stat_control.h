#pragma once

#include "core/module/module.h"

namespace dravik {

class StatPanel;

/// The overlay of frame rate and memory, on test platforms and at the console's request.
class StatControl : public Control {
 public:
  /// Made once.
  void ShowStatPanel(bool show);

 private:
};

}  // namespace dravik
