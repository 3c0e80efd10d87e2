/*
 * Defines the role tables; LevelUpgrade is lazy and has no list.
 */
#include "data/db/tables/role.h"

#include "data/db/table_define.h"
#include "data/entity/role.h"

DRAVIK_DEFINE_TABLES(Role, DRAVIK_ROLE_TABLES);
