#pragma once

#include "base/base.h"

namespace dravik::fight {

/// A row of the wave table with its monster's art values, as a designer edits it in the wave preview.
struct WaveMonsterData : Record {
  RECORD(WaveMonsterData);
  MEMBER(int32_t, id);  ///< Also the fighter's.
  MEMBER(int32_t, wave_id);
  MEMBER(int32_t, monster_id);
  MEMBER(int32_t, column);
  MEMBER(int32_t, scene_wait_round);
  MEMBER(int32_t, body_size);
  MEMBER(float, scale);
  MEMBER(float, height);
  MEMBER(float, scale_two);
};

}  // namespace dravik::fight
