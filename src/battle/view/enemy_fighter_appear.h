#pragma once

#include "base/base.h"

namespace dravik::fight {

// TODO(battle/view): show the enemy.
class EnemyFighterAppear : public Object {
 public:
  bool HasDropableItem = false;
};

}  // namespace dravik::fight
