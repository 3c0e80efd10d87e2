#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/store/shop.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_SHOP_TABLES(LISTED, KEYED, LAZY) \
  KEYED(ShopEquipBasic) \
  LAZY(ShopEquipExchange) \
  LAZY(ShopEquipRand) \
  LAZY(ShopSeed) \
  KEYED(VoucherMallBase) \
  LISTED(VoucherAchieve) \
  LISTED(FundBase) \
  KEYED(FundTask)
// clang-format on

DRAVIK_DECLARE_TABLES(Shop, DRAVIK_SHOP_TABLES);
