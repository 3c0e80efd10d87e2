/*
 * Defines the hero tables; only HeroBase, ZhenyingBase and ZhenrongRules are keyed.
 */
#include "data/db/tables/heroes/hero.h"

#include "data/db/table_define.h"
#include "data/entity/hero.h"

DRAVIK_DEFINE_TABLES(Hero, DRAVIK_HERO_TABLES);
