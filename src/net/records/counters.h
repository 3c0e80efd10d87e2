#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/counter.h"

/// How often a limited action has been used. What is still available is `now_storeup_count` minus `count`.
namespace dravik::PackCounters {

struct counter : IPBData {
  RECORD(counter);
  /// Counter id (1 arena tickets, 2 world boss, 4 and 5 championship, 8 new guild boss).
  FIELD(1, Required<int32_t>, base_id);
  FIELD(2, Required<int32_t>, count);
  FIELD(3, Required<int32_t>, now_storeup_count);
  /// Server time in seconds of the next change (the next recovery); absent or 0: none scheduled.
  FIELD(4, Optional<int32_t>, update_sec);
};

/// One counter within a counter.
struct SubCounter : IPBData {
  RECORD(SubCounter);
  FIELD(1, Required<int32_t>, base_id);  ///< Counter id (3: activity boss challenges).
  FIELD(2, Required<int32_t>, count);
  FIELD(3, Required<int32_t>, now_storeup_count);
  /// Server time in seconds of the next change; absent or 0: none scheduled.
  FIELD(4, Optional<int32_t>, update_sec);
  FIELD(5, Required<int32_t>, subcounter_id);  ///< Sub id (for counter 3 the activity id).
};

struct C2M_COUNTER_GET_COUNTER : IPBData {
  MESSAGE(C2M_COUNTER_GET_COUNTER);
};

struct M2C_COUNTER_GET_COUNTER : IPBData {
  MESSAGE(M2C_COUNTER_GET_COUNTER);
  FIELD(1, Repeated<counter>, counters);
  FIELD(2, Repeated<SubCounter>, sub_counters);
};

/// Only the counters that changed.
struct M2C_COUNTER_UPDATE : IPBData {
  MESSAGE(M2C_COUNTER_UPDATE);
  FIELD(1, Repeated<counter>, counters);
  FIELD(2, Repeated<SubCounter>, sub_counters);
};

struct C2B_COUNTER_GET_COUNTER : IPBData {
  MESSAGE(C2B_COUNTER_GET_COUNTER);
};

struct B2C_COUNTER_GET_COUNTER : IPBData {
  MESSAGE(B2C_COUNTER_GET_COUNTER);
  FIELD(1, Repeated<counter>, counters);
};

/// Resets a counter after a watched advert.
struct C2M_COUNTER_AD_RESET_TIMES : IPBData {
  MESSAGE(C2M_COUNTER_AD_RESET_TIMES);
  FIELD(1, Required<int32_t>, base_id);
};

struct M2C_COUNTER_AD_RESET_TIMES : IPBData {
  MESSAGE(M2C_COUNTER_AD_RESET_TIMES);
  FIELD(1, Required<int32_t>, base_id);
};

}  // namespace dravik::PackCounters

// The field tables of these records are built once, in counters.cpp.
// clang-format off
#define DRAVIK_COUNTERS_RECORDS(R)                    \
  R(dravik::PackCounters::counter)                    \
  R(dravik::PackCounters::SubCounter)                 \
  R(dravik::PackCounters::C2M_COUNTER_GET_COUNTER)    \
  R(dravik::PackCounters::M2C_COUNTER_GET_COUNTER)    \
  R(dravik::PackCounters::M2C_COUNTER_UPDATE)         \
  R(dravik::PackCounters::C2B_COUNTER_GET_COUNTER)    \
  R(dravik::PackCounters::B2C_COUNTER_GET_COUNTER)    \
  R(dravik::PackCounters::C2M_COUNTER_AD_RESET_TIMES) \
  R(dravik::PackCounters::M2C_COUNTER_AD_RESET_TIMES)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_COUNTERS_RECORDS);
