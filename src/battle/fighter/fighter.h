#pragma once

#include "base/base.h"

namespace dravik::fight {

class FighterAppear;

// TODO(battle/fighter): the rest of the model.
class Fighter : public Object {
 public:
  Ref<FighterAppear> appear;
  int32_t id = 0;
  int32_t res_id = 0;
  int32_t third_skill_cnt = 1;
};

}  // namespace dravik::fight
