#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/task/lantu.h"

/// The season track on the wire.
namespace dravik::PackLantu {

/// A challenge card.
struct LantuTask : IPBData {
  RECORD(LantuTask);
  FIELD(1, Required<int32_t>, id);      ///< A `LantuBase` row.
  FIELD(2, Required<int32_t>, status);  ///< 0 running, 1 claimable, 2 claimed.
  FIELD(3, Required<int32_t>, value);
  FIELD(4, Required<int32_t>, target);
  FIELD(5, Optional<int32_t>, end_time);  ///< Server seconds at which a daily card ends.
  FIELD(6, Required<int32_t>, order);     ///< The card's slot: above 10 a daily card, below 10 a round card.
};

/// The star track.
struct VisionInfo : IPBData {
  RECORD(VisionInfo);
  FIELD(1, Required<int32_t>, star);
  FIELD(2, Required<int32_t>, reward_level);   ///< The highest level whose common reward was claimed.
  FIELD(3, Optional<int32_t>, is_vision_buy);  ///< 1 once the wish card is bought.
  FIELD(4, Required<int32_t>, vision_reward_level);
  FIELD(5, Optional<int32_t>, last_day_vision_tm);  ///< Server seconds of the last daily gift of stars.
  FIELD(6, Optional<int32_t>, reward_suit_id);
};

struct C2M_LANTU_INFO : IPBData {
  MESSAGE(C2M_LANTU_INFO);
};

/// The whole season.
struct M2C_LANTU_INFO : IPBData {
  MESSAGE(M2C_LANTU_INFO);
  FIELD(1, Repeated<LantuTask>, tasks);
  FIELD(2, Required<Ref<VisionInfo>>, vision);
  FIELD(3, Required<int32_t>, end_time);      ///< The end of the challenges.
  FIELD(4, Required<int32_t>, start_time);    ///< The season's start.
  FIELD(5, Required<int32_t>, refresh_time);  ///< After it the season is stale.
  FIELD(6, Optional<int32_t>, vision_star);
};

/// Changed cards, matched by `order`.
struct M2C_LANTU_UPDATE : IPBData {
  MESSAGE(M2C_LANTU_UPDATE);
  FIELD(1, Repeated<LantuTask>, updates);
};

struct C2M_LANTU_REWARD : IPBData {
  MESSAGE(C2M_LANTU_REWARD);
  FIELD(1, Required<int32_t>, id);
};

struct M2C_LANTU_REWARD : IPBData {
  MESSAGE(M2C_LANTU_REWARD);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<Ref<M2C_LANTU_INFO>>, lantu);
};

struct C2M_LANTU_STAR_REWARD : IPBData {
  MESSAGE(C2M_LANTU_STAR_REWARD);
  FIELD(1, Required<int32_t>, level);
  FIELD(2, Required<bool>, is_vision);
};

struct M2C_LANTU_STAR_REWARD : IPBData {
  MESSAGE(M2C_LANTU_STAR_REWARD);
  FIELD(1, Required<int32_t>, level);
  FIELD(2, Required<bool>, is_vision);
  FIELD(3, Required<Ref<VisionInfo>>, vision);
  FIELD(4, Optional<bool>, is_full);
  FIELD(5, IntHash<int32_t>, equips);       ///< Item to count.
  FIELD(6, IntHash<int32_t>, mail_equips);  ///< Sent by mail when the bag is full; not read.
};

struct C2M_LANTU_VISION_DAILY_STAR_REWARD : IPBData {
  MESSAGE(C2M_LANTU_VISION_DAILY_STAR_REWARD);
};

/// Field 3 is its only one.
struct M2C_LANTU_VISION_DAILY_STAR_REWARD : IPBData {
  MESSAGE(M2C_LANTU_VISION_DAILY_STAR_REWARD);
  FIELD(3, Required<Ref<VisionInfo>>, vision);
};

struct C2M_LANTU_MAIDUAN : IPBData {
  MESSAGE(C2M_LANTU_MAIDUAN);
  FIELD(1, Required<int32_t>, star);  ///< The stars bought.
};

struct M2C_LANTU_MAIDUAN : IPBData {
  MESSAGE(M2C_LANTU_MAIDUAN);
  FIELD(1, Required<int32_t>, star);  ///< Not read.
};

}  // namespace dravik::PackLantu

// The field tables of these records are built once, in lantu_messages.cpp.
// clang-format off
#define DRAVIK_LANTU_MESSAGES_RECORDS(R)                     \
  R(dravik::PackLantu::LantuTask)                            \
  R(dravik::PackLantu::VisionInfo)                           \
  R(dravik::PackLantu::C2M_LANTU_INFO)                       \
  R(dravik::PackLantu::M2C_LANTU_INFO)                       \
  R(dravik::PackLantu::M2C_LANTU_UPDATE)                     \
  R(dravik::PackLantu::C2M_LANTU_REWARD)                     \
  R(dravik::PackLantu::M2C_LANTU_REWARD)                     \
  R(dravik::PackLantu::C2M_LANTU_STAR_REWARD)                \
  R(dravik::PackLantu::M2C_LANTU_STAR_REWARD)                \
  R(dravik::PackLantu::C2M_LANTU_VISION_DAILY_STAR_REWARD)   \
  R(dravik::PackLantu::M2C_LANTU_VISION_DAILY_STAR_REWARD)   \
  R(dravik::PackLantu::C2M_LANTU_MAIDUAN)                    \
  R(dravik::PackLantu::M2C_LANTU_MAIDUAN)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_LANTU_MESSAGES_RECORDS);
