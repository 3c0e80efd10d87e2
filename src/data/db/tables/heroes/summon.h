#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/store/summon.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_SUMMON_TABLES(LISTED, KEYED, LAZY) \
  KEYED(HeroPool) \
  LISTED(HeroPoolHeros) \
  LISTED(HeroPoolRatio) \
  KEYED(EquipPool) \
  LISTED(EquipPoolEquips) \
  LISTED(EquipPoolRatio) \
  LISTED(HeroPoolStamp) \
  LISTED(HeroPoolMonthHeros)
// clang-format on

DRAVIK_DECLARE_TABLES(Summon, DRAVIK_SUMMON_TABLES);
