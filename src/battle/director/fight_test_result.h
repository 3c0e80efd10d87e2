#pragma once

#include "base/base.h"

namespace dravik::fight {

/// The statistics of the balance test's battles between two line-ups.
struct FightTestResultEntity : Object {
  int32_t team_id_1 = 0;
  int32_t team_id_2 = 0;
  int fight_count = 0;  ///< Asked for; `total_times` were played.
  int total_times = 0;
  int win_times = 0;
  int max_round = 0;
  int peace_round = 0;  ///< Battles that ran into the limit of rounds.
  int total_round = 0;
  Array<Array<int32_t>> total_harm_info;  ///< By battle, then by round.
  std::map<int, int> combo_info;          ///< Moves by the length of their combo.
};

}  // namespace dravik::fight
