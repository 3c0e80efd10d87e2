/*
 * Defines the task tables; TaskBase, SignBase and NormalAchieve are also keyed.
 */
#include "data/db/tables/task.h"

#include "data/db/table_define.h"
#include "data/entity/activities/task.h"

DRAVIK_DEFINE_TABLES(Task, DRAVIK_TASK_TABLES);
