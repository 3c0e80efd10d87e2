#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/shop/shop.h"

/// The shops' contents, their purchases and the random shop's refresh. Shop types are `ShopDefs::SHOP_TYPE_*`.
namespace dravik::PackShop {

/// A shop entry and how many the player has bought of it.
struct ShopBuyInfo : IPBData {
  RECORD(ShopBuyInfo);
  FIELD(1, Required<uint32_t>, id);  ///< The shop entry's row.
  FIELD(2, Required<uint32_t>, total_buy_cnt);
};

struct C2M_SHOP_MAIN : IPBData {
  MESSAGE(C2M_SHOP_MAIN);
  FIELD(1, Repeated<int32_t>, shop_type);
};

/// The contents of the shops asked for.
struct M2C_SHOP_MAIN : IPBData {
  MESSAGE(M2C_SHOP_MAIN);
  FIELD(1, Repeated<ShopBuyInfo>, data_basic);  ///< The fixed shop's counts.
  FIELD(2, Repeated<ShopBuyInfo>, data_rand);   ///< The random shop's entries.
  FIELD(6, Repeated<ShopBuyInfo>, data_exchange);
  FIELD(7, Repeated<ShopBuyInfo>, data_seed_basic);
  FIELD(8, Repeated<ShopBuyInfo>, data_seed_rand);
  FIELD(9, Repeated<int32_t>, shop_type);  ///< The shops covered; absent: the fixed shop among them.
  FIELD(3, Required<uint32_t>, expire);    ///< The random shop's next refresh, in server seconds.
  FIELD(4, Required<uint32_t>, cnt_left);
  FIELD(5, Required<uint32_t>, cnt_total);
};

/// Buys an entry, and uses `use_num` of it at once, or of the bag item named.
struct C2M_SHOP_BUY : IPBData {
  MESSAGE(C2M_SHOP_BUY);
  FIELD(1, Required<uint32_t>, shop_type);
  FIELD(2, Required<uint32_t>, id);
  FIELD(3, Required<uint32_t>, equip_id);
  FIELD(4, Required<uint32_t>, buy_num);
  FIELD(5, Required<uint32_t>, total_price);
  FIELD(6, Optional<int32_t>, use_num);      ///< 0 for a plain purchase.
  FIELD(7, Optional<int32_t>, ch_equip_id);  ///< Only with a bag item.
  FIELD(8, Optional<int16_t>, order_by);     ///< Only with `ch_equip_id`.
};

struct M2C_SHOP_BUY : IPBData {
  MESSAGE(M2C_SHOP_BUY);
  FIELD(1, Required<uint32_t>, shop_type);
  FIELD(2, Required<uint32_t>, id);
  FIELD(3, Required<uint32_t>, equip_id);
  FIELD(4, Required<uint32_t>, buy_num);
  FIELD(5, Required<uint32_t>, total_price);
};

/// New contents of one shop.
struct M2C_SHOP_UPDATE : IPBData {
  MESSAGE(M2C_SHOP_UPDATE);
  FIELD(1, Required<uint32_t>, shop_type);
  FIELD(2, Repeated<ShopBuyInfo>, data);
  FIELD(3, Optional<uint32_t>, expire);
  FIELD(4, Optional<uint32_t>, cnt_left);
};

struct C2M_SHOP_REFRESH : IPBData {
  MESSAGE(C2M_SHOP_REFRESH);
};

struct M2C_SHOP_REFRESH : IPBData {
  MESSAGE(M2C_SHOP_REFRESH);
};

/// The energy purchase of the protocol; the client neither sends nor reads these.
struct C2M_VIT_BUY_INFO : IPBData {
  MESSAGE(C2M_VIT_BUY_INFO);
};

struct M2C_VIT_BUY_INFO : IPBData {
  MESSAGE(M2C_VIT_BUY_INFO);
  FIELD(1, Required<uint32_t>, discount_num);
  FIELD(2, Required<uint32_t>, vit_add);
};

struct C2M_BUY_VIT : IPBData {
  MESSAGE(C2M_BUY_VIT);
};

}  // namespace dravik::PackShop

// The field tables of these records are built once, in shop_messages.cpp.
// clang-format off
#define DRAVIK_SHOP_MESSAGES_RECORDS(R) \
  R(dravik::PackShop::ShopBuyInfo)      \
  R(dravik::PackShop::C2M_SHOP_MAIN)    \
  R(dravik::PackShop::M2C_SHOP_MAIN)    \
  R(dravik::PackShop::C2M_SHOP_BUY)     \
  R(dravik::PackShop::M2C_SHOP_BUY)     \
  R(dravik::PackShop::M2C_SHOP_UPDATE)  \
  R(dravik::PackShop::C2M_SHOP_REFRESH) \
  R(dravik::PackShop::M2C_SHOP_REFRESH) \
  R(dravik::PackShop::C2M_VIT_BUY_INFO) \
  R(dravik::PackShop::M2C_VIT_BUY_INFO) \
  R(dravik::PackShop::C2M_BUY_VIT)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SHOP_MESSAGES_RECORDS);
