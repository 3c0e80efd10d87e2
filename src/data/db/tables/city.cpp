/*
 * Defines the city tables, each with a list, five also keyed.
 */
#include "data/db/tables/city.h"

#include "data/db/table_define.h"
#include "data/entity/city.h"

DRAVIK_DEFINE_TABLES(City, DRAVIK_CITY_TABLES);
