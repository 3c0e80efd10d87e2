#pragma once

#include "core/module/module.h"

namespace dravik {

/// Answers which features the player has unlocked.
class FuncOpenControl : public Control {
 public:
  // TODO(unlock): ask the model for the ids from 1 up.
  bool IsFuncOpen(int id) const { return id < 1; }
};

}  // namespace dravik
