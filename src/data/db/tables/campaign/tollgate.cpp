/*
 * Defines the tollgate tables; only TollgateAchieve is lazy, without a list.
 */
#include "data/db/tables/campaign/tollgate.h"

#include "data/db/table_define.h"
#include "data/entity/tollgate.h"

DRAVIK_DEFINE_TABLES(Tollgate, DRAVIK_TOLLGATE_TABLES);
