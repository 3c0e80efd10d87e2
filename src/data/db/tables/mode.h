#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/mode.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_MODE_TABLES(LISTED, KEYED, LAZY) \
  LISTED(WanfaShowResTips) \
  KEYED(ArenaLevel) \
  LISTED(WanfaMain) \
  LISTED(WanfaMainTips) \
  LISTED(WorldBossReward) \
  KEYED(BabelBase) \
  KEYED(OneInfoBase) \
  LISTED(ChampionShipReward)
// clang-format on

DRAVIK_DECLARE_TABLES(Mode, DRAVIK_MODE_TABLES);
