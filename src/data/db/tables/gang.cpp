/*
 * Defines the gang tables, lists only, so lookups must scan them.
 */
#include "data/db/tables/gang.h"

#include "data/db/table_define.h"
#include "data/entity/gang.h"

DRAVIK_DEFINE_TABLES(Gang, DRAVIK_GANG_TABLES);
