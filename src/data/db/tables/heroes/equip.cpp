/*
 * Defines the equip tables; PostLoad later merges three into EquipBaseDic.
 */
#include "data/db/tables/heroes/equip.h"

#include "data/db/table_define.h"
#include "data/entity/equip.h"

DRAVIK_DEFINE_TABLES(Equip, DRAVIK_EQUIP_TABLES);
