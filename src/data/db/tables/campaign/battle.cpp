/*
 * Defines the battle tables; monsters and drops build their rows lazily.
 */
#include "data/db/tables/campaign/battle.h"

#include "data/db/table_define.h"
#include "data/entity/battle.h"

DRAVIK_DEFINE_TABLES(Battle, DRAVIK_BATTLE_TABLES);
