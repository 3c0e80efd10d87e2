#pragma once

#include "core/module/module.h"

namespace dravik {

class FightModel;

// TODO(battle/screen): start and end battles, and own the battle's panels.
class FightControl : public Control {
 public:
  FightControl();

  const Ref<FightModel> model;
};

}  // namespace dravik
