/*
 * Defines the gift tables; RewardConf and GiftDiyHero have no map.
 */
#include "data/db/tables/gift.h"

#include "data/db/table_define.h"
#include "data/entity/store/gift.h"

DRAVIK_DEFINE_TABLES(Gift, DRAVIK_GIFT_TABLES);
