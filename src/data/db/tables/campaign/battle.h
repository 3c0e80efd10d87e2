#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/battle.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_BATTLE_TABLES(LISTED, KEYED, LAZY) \
  LAZY(MonsterBase) \
  KEYED(ArtConfig) \
  KEYED(RetinueBase) \
  LAZY(BattleDropBase) \
  LISTED(SkelData) \
  LISTED(StrongWay) \
  LISTED(TalkTip)
// clang-format on

DRAVIK_DECLARE_TABLES(Battle, DRAVIK_BATTLE_TABLES);
