#pragma once

#include "core/module/module.h"

namespace dravik {

class MonsterControl;

class MonsterModel : public Model {
 public:
  Weak<MonsterControl> control;
};

/// The monsters' module. It has no behaviour of its own.
class MonsterControl : public Control {
 public:
  const Ref<MonsterModel> model = NewModel<MonsterModel>(this);
};

}  // namespace dravik
