/*
 * Defines the shop tables; three are lazy and have no list.
 */
#include "data/db/tables/shop.h"

#include "data/db/table_define.h"
#include "data/entity/store/shop.h"

DRAVIK_DEFINE_TABLES(Shop, DRAVIK_SHOP_TABLES);
