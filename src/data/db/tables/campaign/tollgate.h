#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/tollgate.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_TOLLGATE_TABLES(LISTED, KEYED, LAZY) \
  LISTED(DropPackBase) \
  KEYED(TollgateBase) \
  LISTED(TollgateWaveBase) \
  LISTED(TollgateWaveMonster) \
  LISTED(TollgateMapBase) \
  LISTED(TollgateChapterBase) \
  LISTED(MapChapterPos) \
  LAZY(TollgateAchieve) \
  KEYED(TimeReward) \
  KEYED(RiskWay)
// clang-format on

DRAVIK_DECLARE_TABLES(Tollgate, DRAVIK_TOLLGATE_TABLES);
