/*
 * Defines the summon tables; the two pools are keyed, their details listed.
 */
#include "data/db/tables/heroes/summon.h"

#include "data/db/table_define.h"
#include "data/entity/store/summon.h"

DRAVIK_DEFINE_TABLES(Summon, DRAVIK_SUMMON_TABLES);
