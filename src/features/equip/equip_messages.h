#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/heroes/equip.h"
#include "net/records/ch_equip.h"

namespace dravik::PackGetHero {
struct GetOneHero;
}

/// Details of pieces, using items, synthesis, exchange and upgrade.
namespace dravik::PackChEquip {

struct C2M_CH_EQUIP_GET : IPBData {
  MESSAGE(C2M_CH_EQUIP_GET);
  FIELD(1, Repeated<int32_t>, arr_ch_equip_id);
};

struct M2C_CH_EQUIP_GET : IPBData {
  MESSAGE(M2C_CH_EQUIP_GET);
  FIELD(1, Repeated<ChEquip>, arr_ch_equip);
};

/// One piece as it now stands.
struct M2C_CH_EQUIP_UPDATE : IPBData {
  MESSAGE(M2C_CH_EQUIP_UPDATE);
  FIELD(1, Required<Ref<ChEquip>>, ch_equip);
};

/// Makes pieces from a fragment's stack.
struct C2M_CH_EQUIP_CHIP_MIXTRUE : IPBData {
  MESSAGE(C2M_CH_EQUIP_CHIP_MIXTRUE);
  FIELD(1, Required<int32_t>, equip_id);  ///< The fragment.
  FIELD(2, Required<bool>, is_mixture_all);
};

struct M2C_CH_EQUIP_CHIP_MIXTRUE : IPBData {
  MESSAGE(M2C_CH_EQUIP_CHIP_MIXTRUE);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, mixed_eid);       ///< The piece's `EquipBase` row.
  FIELD(3, Required<int32_t>, chip_mix_cheid);  ///< The piece's instance id.
};

/// Uses a bag entry.
struct C2M_CH_EQUIP_USE_EQUIP : IPBData {
  MESSAGE(C2M_CH_EQUIP_USE_EQUIP);
  FIELD(1, Required<int32_t>, ch_equip_id);
  FIELD(2, Required<int32_t>, equip_id);
  FIELD(3, Required<int16_t>, order_by);
  FIELD(4, Optional<int32_t>, use_num);
  FIELD(5, Optional<int32_t>, ex_value);  ///< The item chosen from a choice gift; 0 otherwise.
};

struct M2C_CH_EQUIP_USE_EQUIP : IPBData {
  MESSAGE(M2C_CH_EQUIP_USE_EQUIP);
};

struct C2M_CH_EQUIP_GET_LANGUAGE_PRICE : IPBData {
  MESSAGE(C2M_CH_EQUIP_GET_LANGUAGE_PRICE);
};

/// What opening a gift gave.
struct M2C_CH_EQUIP_GIFT_EQUIP_LIST : IPBData {
  MESSAGE(M2C_CH_EQUIP_GIFT_EQUIP_LIST);
  FIELD(1, Repeated<gift_equip>, equips);
};

/// Gives three pieces for one.
struct C2M_CH_EQUIP_EXCHANGE : IPBData {
  MESSAGE(C2M_CH_EQUIP_EXCHANGE);
  FIELD(1, Repeated<int32_t>, ch_equip_ids);
};

struct M2C_CH_EQUIP_EXCHANGE : IPBData {
  MESSAGE(M2C_CH_EQUIP_EXCHANGE);
  FIELD(1, Required<int32_t>, ch_equip_id);  ///< The piece received.
};

/// Heroes that using an item gave.
struct M2C_CH_EQUIP_HERO_OPEN : IPBData {
  MESSAGE(M2C_CH_EQUIP_HERO_OPEN);
  FIELD(1, Repeated<PackGetHero::GetOneHero>, heros);
};

/// Feeds pieces into another.
struct C2M_CH_EQUIP_UPGRADE : IPBData {
  MESSAGE(C2M_CH_EQUIP_UPGRADE);
  FIELD(1, Required<int32_t>, target_equip_id);
  FIELD(2, Repeated<int32_t>, ch_equip_ids);
  FIELD(3, Required<int32_t>, cost);  ///< Silver, as the client computed it.
};

struct M2C_CH_EQUIP_UPGRADE : IPBData {
  MESSAGE(M2C_CH_EQUIP_UPGRADE);
  FIELD(1, Required<int32_t>, old_level);
  FIELD(2, Required<int32_t>, add_exp);
  FIELD(3, Required<Ref<ChEquip>>, up_params_equip);
};

}  // namespace dravik::PackChEquip

/// The prices of items and of paid functions.
namespace dravik::PackLanguagePrice {

struct LanguagePrice : IPBData {
  RECORD(LanguagePrice);
  FIELD(1, Optional<int32_t>, price_key);          ///< An item's id.
  FIELD(2, Optional<std::string>, price_key_str);  ///< A paid function's name.
  FIELD(3, Required<int16_t>, price_value);
};

}  // namespace dravik::PackLanguagePrice

namespace dravik::PackChEquip {

struct M2C_CH_EQUIP_GET_LANGUAGE_PRICE : IPBData {
  MESSAGE(M2C_CH_EQUIP_GET_LANGUAGE_PRICE);
  FIELD(1, Repeated<PackLanguagePrice::LanguagePrice>, arr_equip_price);
};

}  // namespace dravik::PackChEquip

// The field tables of these records are built once, in equip_messages.cpp.
// clang-format off
#define DRAVIK_EQUIP_MESSAGES_RECORDS(R)                  \
  R(dravik::PackChEquip::C2M_CH_EQUIP_GET)                \
  R(dravik::PackChEquip::M2C_CH_EQUIP_GET)                \
  R(dravik::PackChEquip::M2C_CH_EQUIP_UPDATE)             \
  R(dravik::PackChEquip::C2M_CH_EQUIP_CHIP_MIXTRUE)       \
  R(dravik::PackChEquip::M2C_CH_EQUIP_CHIP_MIXTRUE)       \
  R(dravik::PackChEquip::C2M_CH_EQUIP_USE_EQUIP)          \
  R(dravik::PackChEquip::M2C_CH_EQUIP_USE_EQUIP)          \
  R(dravik::PackChEquip::C2M_CH_EQUIP_GET_LANGUAGE_PRICE) \
  R(dravik::PackChEquip::M2C_CH_EQUIP_GIFT_EQUIP_LIST)    \
  R(dravik::PackChEquip::C2M_CH_EQUIP_EXCHANGE)           \
  R(dravik::PackChEquip::M2C_CH_EQUIP_EXCHANGE)           \
  R(dravik::PackChEquip::M2C_CH_EQUIP_HERO_OPEN)          \
  R(dravik::PackChEquip::C2M_CH_EQUIP_UPGRADE)            \
  R(dravik::PackChEquip::M2C_CH_EQUIP_UPGRADE)            \
  R(dravik::PackLanguagePrice::LanguagePrice)             \
  R(dravik::PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_EQUIP_MESSAGES_RECORDS);
