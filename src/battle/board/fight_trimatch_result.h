#pragma once

#include "battle/board/position.h"
#include "battle/protocol/fight_unit.h"

namespace dravik::fight {

class Battle;

/// A board step from its sending until its damage has been played.
class FightTrimatchResult : public Object {
 public:
  FightTrimatchResult(int32_t sequence_id, Ref<PackFight::FightUnit> unit)
      : packet_seq_id(sequence_id), fight_unit(std::move(unit)) {}

  /// Has the battle apply the answer, and indexes its harms.
  void OnGetServerResult(const Ref<PackFight::FightUnit>& unit, const Ref<Battle>& battle);
  /// The second half of that, which needs no battle.
  void IndexHarms();
  /// Null before the answer, after an error, and for a piece without a record.
  Ref<PackFight::CleanHarm> GetHarmInfo(ZhuPosition postion) const { return _harms_dict.Get(postion.code); }

  int32_t packet_seq_id;
  Ref<PackFight::FightUnit> fight_unit;  ///< As sent, until the answer replaces it.
  bool has_server_data = false;

 private:
  OrderedMap<int32_t, Ref<PackFight::CleanHarm>> _harms_dict;
};

}  // namespace dravik::fight
