#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/store/gift.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_GIFT_TABLES(LISTED, KEYED, LAZY) \
  LISTED(RewardConf) \
  KEYED(GiftBase) \
  KEYED(DiyGiftDetail) \
  KEYED(DiyGiftEvent) \
  LISTED(GiftDiyHero) \
  KEYED(AdsConfig)
// clang-format on

DRAVIK_DECLARE_TABLES(Gift, DRAVIK_GIFT_TABLES);
