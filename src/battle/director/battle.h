#pragma once

#include "base/base.h"

namespace dravik::PackFight {
struct FightUnit;
}

namespace dravik::fight {

class Battle : public Object {
 public:
  // TODO(battle/director): apply the answer's error, fighter updates, buffers and drops.
  void OnGetTrimatchServerResult(const Ref<PackFight::FightUnit>& fight_unit) {}
};

}  // namespace dravik::fight
