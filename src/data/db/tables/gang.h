#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/gang.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_GANG_TABLES(LISTED, KEYED, LAZY) \
  LISTED(GangBadge) \
  LISTED(GangBossReward) \
  LISTED(GangBossNewBox) \
  LISTED(GangBossNewReward) \
  LISTED(GangWarBuff)
// clang-format on

DRAVIK_DECLARE_TABLES(Gang, DRAVIK_GANG_TABLES);
