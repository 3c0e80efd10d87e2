#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/shop/gift.h"
#include "net/records/gift_equip.h"

/// The gift packs: their purchase counts, their purchase, and the client's own saved offer state.
namespace dravik::PackGift {

/// A `GiftBase` pack and a count.
struct gift_info : IPBData {
  RECORD(gift_info);
  FIELD(1, Required<int32_t>, gift_id);
  FIELD(2, Required<int32_t>, num);
};

struct C2M_GIFT_GET_INFO : IPBData {
  MESSAGE(C2M_GIFT_GET_INFO);
};

struct M2C_GIFT_GET_INFO : IPBData {
  MESSAGE(M2C_GIFT_GET_INFO);
  FIELD(1, Repeated<gift_info>, arr_gift);       ///< The purchases that count against each pack's limit.
  FIELD(2, Optional<std::string>, client_data);  ///< What the client last saved; empty when none.
  FIELD(3, Repeated<gift_info>, buy_total);      ///< All purchases of each pack.
};

/// A pack bought with gold or taken for free.
struct C2M_GIFT_BUY : IPBData {
  MESSAGE(C2M_GIFT_BUY);
  FIELD(1, Required<int32_t>, gift_id);
};

struct M2C_GIFT_BUY : IPBData {
  MESSAGE(M2C_GIFT_BUY);
  FIELD(1, Required<int32_t>, gift_id);
};

struct C2M_GIFT_SAVE_CLIENT_DATA : IPBData {
  MESSAGE(C2M_GIFT_SAVE_CLIENT_DATA);
  FIELD(1, Required<std::string>, client_data);
};

struct M2C_GIFT_SAVE_CLIENT_DATA : IPBData {
  MESSAGE(M2C_GIFT_SAVE_CLIENT_DATA);
};

/// Claims the reward of a pack's purchases in all.
struct C2M_GIFT_BUY_TOTAL_REWARD : IPBData {
  MESSAGE(C2M_GIFT_BUY_TOTAL_REWARD);
  FIELD(1, Required<int32_t>, gift_id);
};

struct M2C_GIFT_BUY_TOTAL_REWARD : IPBData {
  MESSAGE(M2C_GIFT_BUY_TOTAL_REWARD);
  FIELD(1, Required<int32_t>, reward_equip_id);
};

}  // namespace dravik::PackGift

/// The gift whose items the player chooses.
namespace dravik::PackDiyGift {

struct DiyGift : IPBData {
  RECORD(DiyGift);
  FIELD(1, Required<int32_t>, gift_id);                 ///< The `DiyGiftDetail` row.
  FIELD(2, Required<int32_t>, end_time);                ///< In server seconds.
  FIELD(3, Optional<int32_t>, showed);                  ///< 1: taken without announcing it.
  FIELD(4, Repeated<PackChEquip::gift_equip>, equips);  ///< The items to choose from, in display order.
};

/// The current offer; `gift` is absent when there is none.
struct M2C_DIY_GIFT_INFO : IPBData {
  MESSAGE(M2C_DIY_GIFT_INFO);
  FIELD(1, Ref<DiyGift>, gift);
};

}  // namespace dravik::PackDiyGift

// The field tables of these records are built once, in gift_messages.cpp.
// clang-format off
#define DRAVIK_GIFT_MESSAGES_RECORDS(R)          \
  R(dravik::PackGift::gift_info)                 \
  R(dravik::PackGift::C2M_GIFT_GET_INFO)         \
  R(dravik::PackGift::M2C_GIFT_GET_INFO)         \
  R(dravik::PackGift::C2M_GIFT_BUY)              \
  R(dravik::PackGift::M2C_GIFT_BUY)              \
  R(dravik::PackGift::C2M_GIFT_SAVE_CLIENT_DATA) \
  R(dravik::PackGift::M2C_GIFT_SAVE_CLIENT_DATA) \
  R(dravik::PackGift::C2M_GIFT_BUY_TOTAL_REWARD) \
  R(dravik::PackGift::M2C_GIFT_BUY_TOTAL_REWARD) \
  R(dravik::PackDiyGift::DiyGift)                \
  R(dravik::PackDiyGift::M2C_DIY_GIFT_INFO)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_GIFT_MESSAGES_RECORDS);
