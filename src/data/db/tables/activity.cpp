/*
 * Defines the activity tables: three keyed by id, the rest plain lists.
 */
#include "data/db/tables/activity.h"

#include "data/db/table_define.h"
#include "data/entity/activities/activity.h"

DRAVIK_DEFINE_TABLES(Activity, DRAVIK_ACTIVITY_TABLES);
