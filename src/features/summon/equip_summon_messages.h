#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/heroes/equip_summon.h"

/// Equipment summoning: the pools, their daily counts, the draws and their results.
namespace dravik::PackGetEquip {

/// One pool with its costs; its `DB::EquipPoolMap` row adds the display, the order and the honour price.
struct EquipPool : IPBData {
  RECORD(EquipPool);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Optional<int32_t>, start_time);  ///< Absent or 0: open.
  FIELD(3, Optional<int32_t>, end_time);    ///< Absent or 0: no end.
  FIELD(4, Required<int32_t>, equip_id);    ///< The ticket; below 1 for none.
  FIELD(5, Required<int32_t>, equip_num_for_1);
  FIELD(6, Required<int32_t>, equip_num_for_10);
  FIELD(7, Required<int32_t>, is_use_gold);
  FIELD(8, Required<int32_t>, gold_num_for_1);
  FIELD(9, Required<int32_t>, gold_num_for_10);
};

/// A pool's count of the day.
struct BaseInfo : IPBData {
  RECORD(BaseInfo);
  FIELD(1, Required<int32_t>, pool_id);
  FIELD(2, Required<int32_t>, today_use_honor_time);
};

/// One piece drawn.
struct GetOneEquip : IPBData {
  RECORD(GetOneEquip);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, ch_equip_id);  ///< The new instance.
  FIELD(3, Repeated<int32_t>, extra_effect_ids);
};

struct C2M_GET_EQUIP_POOL_LIST : IPBData {
  MESSAGE(C2M_GET_EQUIP_POOL_LIST);
};

struct M2C_GET_EQUIP_POOL_LIST : IPBData {
  MESSAGE(M2C_GET_EQUIP_POOL_LIST);
  FIELD(1, Repeated<EquipPool>, equip_pool_list);
};

struct C2M_GET_EQUIP_GET_BASE_INFO : IPBData {
  MESSAGE(C2M_GET_EQUIP_GET_BASE_INFO);
};

struct M2C_GET_EQUIP_GET_BASE_INFO : IPBData {
  MESSAGE(M2C_GET_EQUIP_GET_BASE_INFO);
  FIELD(1, Repeated<BaseInfo>, base_info);
};

/// One draw; exactly one of the three payments is 1.
struct C2M_GET_EQUIP_ONE_EQUIP : IPBData {
  MESSAGE(C2M_GET_EQUIP_ONE_EQUIP);
  FIELD(1, Required<int32_t>, pool_id);
  FIELD(2, Required<int32_t>, is_use_equip);
  FIELD(3, Required<int32_t>, is_use_gold);
  FIELD(4, Required<int32_t>, is_use_honor);
};

struct M2C_GET_EQUIP_ONE_EQUIP : IPBData {
  MESSAGE(M2C_GET_EQUIP_ONE_EQUIP);
  FIELD(1, Required<Ref<GetOneEquip>>, result);
  FIELD(2, Optional<int32_t>, pool_id);
};

/// Ten draws; those that the tickets do not pay are paid with diamonds.
struct C2M_GET_EQUIP_TEN_EQUIP : IPBData {
  MESSAGE(C2M_GET_EQUIP_TEN_EQUIP);
  FIELD(1, Required<int32_t>, pool_id);
  FIELD(2, Required<int32_t>, use_equip_times);
};

struct M2C_GET_EQUIP_TEN_EQUIP : IPBData {
  MESSAGE(M2C_GET_EQUIP_TEN_EQUIP);
  FIELD(1, Repeated<GetOneEquip>, result);
  FIELD(2, Optional<int32_t>, pool_id);
  FIELD(3, Optional<int32_t>, stamp_suite_id);  ///< The `HeroPoolStamp` row stamped; absent or 0 for none.
  FIELD(4, Optional<int32_t>, stamp_suite_index);
};

/// A request of this family failed.
struct M2C_GET_EQUIP_HAS_ERROR : IPBData {
  MESSAGE(M2C_GET_EQUIP_HAS_ERROR);
  FIELD(1, Required<int32_t>, error_id);  ///< Above 0: a row of the error texts.
};

}  // namespace dravik::PackGetEquip

// The field tables of these records are built once, in equip_summon_messages.cpp.
// clang-format off
#define DRAVIK_EQUIP_SUMMON_MESSAGES_RECORDS(R)        \
  R(dravik::PackGetEquip::EquipPool)                   \
  R(dravik::PackGetEquip::BaseInfo)                    \
  R(dravik::PackGetEquip::GetOneEquip)                 \
  R(dravik::PackGetEquip::C2M_GET_EQUIP_POOL_LIST)     \
  R(dravik::PackGetEquip::M2C_GET_EQUIP_POOL_LIST)     \
  R(dravik::PackGetEquip::C2M_GET_EQUIP_GET_BASE_INFO) \
  R(dravik::PackGetEquip::M2C_GET_EQUIP_GET_BASE_INFO) \
  R(dravik::PackGetEquip::C2M_GET_EQUIP_ONE_EQUIP)     \
  R(dravik::PackGetEquip::M2C_GET_EQUIP_ONE_EQUIP)     \
  R(dravik::PackGetEquip::C2M_GET_EQUIP_TEN_EQUIP)     \
  R(dravik::PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP)     \
  R(dravik::PackGetEquip::M2C_GET_EQUIP_HAS_ERROR)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_EQUIP_SUMMON_MESSAGES_RECORDS);
