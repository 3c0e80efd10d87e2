#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// The hub's strip of tips, which moves on to another at its time.
class WanfaTipsLogic : public UILogic {
 public:
  // TODO(wanfa): the tips and their timing.
};

}  // namespace dravik
