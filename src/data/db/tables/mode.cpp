/*
 * Defines the mode tables; ArenaLevel, BabelBase and OneInfoBase are also keyed.
 */
#include "data/db/tables/mode.h"

#include "data/db/table_define.h"
#include "data/entity/mode.h"

DRAVIK_DEFINE_TABLES(Mode, DRAVIK_MODE_TABLES);
