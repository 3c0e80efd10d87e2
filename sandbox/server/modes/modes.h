#pragma once

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}  // namespace dravik::PackFight

namespace dravik::sandbox {

/// A player's tower: the floors climbed, the heroes' health that carries from floor to floor, the groups opened and
/// the reset that comes each midnight.
struct Tower : IPBData {
  RECORD(Tower);
  FIELD(1, Required<int32_t>, level);      ///< The current floor; one past the table once all are cleared.
  FIELD(2, Required<int32_t>, max_level);  ///< The highest floor reached.
  /// Hero to the health left in ten-thousandths of its whole; a hero not in it is whole.
  FIELD(3, IntHash<int32_t>, heros_hp);
  FIELD(4, Required<int32_t>, next_refresh);         ///< Server seconds of the next reset, the next midnight.
  FIELD(5, Repeated<int32_t>, opened);               ///< The groups opened, by their first floor.
  FIELD(6, Optional<int32_t>, reset_level);          ///< The floor reached before a reset, while its reward waits.
  FIELD(7, Required<int32_t>, fought);               ///< The floor whose battle is under way; 0 between battles.
  FIELD(8, Ref<PackFight::M2C_FIGHT_INFO>, set_up);  ///< Of that battle, sent again at a login.
  FIELD(9, Required<bool>, reset_meanwhile);         ///< The tower was reset while that battle went on.

  /// At floor 1, every hero whole, the first group open.
  static void Seed(Session& session, Tower& tower);
};

/// The highest floor that the player has reached, which the tower's board ranks.
int32_t TowerFloorOf(Session& session);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_MODES_RECORDS(R) R(dravik::sandbox::Tower)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_MODES_RECORDS);
