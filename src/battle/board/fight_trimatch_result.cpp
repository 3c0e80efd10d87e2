/*
 * Takes the answer to a board step, has the battle apply it, then files its harms by piece
 * position for `GetHarmInfo`. An answer with an error, or with an operation other than these two,
 * files nothing.
 */
#include "battle/board/fight_trimatch_result.h"

#include "battle/director/battle.h"
#include "data/defs/battle_defs.h"

namespace dravik::fight {

void FightTrimatchResult::OnGetServerResult(const Ref<PackFight::FightUnit>& unit, const Ref<Battle>& battle) {
  fight_unit = unit;
  has_server_data = true;
  battle->OnGetTrimatchServerResult(unit);
  IndexHarms();
}

void FightTrimatchResult::IndexHarms() {
  if (fight_unit->error) return;
  Repeated<PackFight::CleanHarm> harms;
  if (fight_unit->op == FightDefs::OP_MY_BUZI) harms = fight_unit->op_supply->harms;
  if (fight_unit->op == FightDefs::OP_MY_MOVE) harms = fight_unit->op_swap->harms;
  for (const auto& harm : harms) _harms_dict.Set(harm->zhu_position, harm);
}

}  // namespace dravik::fight
