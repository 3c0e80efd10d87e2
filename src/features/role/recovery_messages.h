#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/counter.h"

/// The server's timers of the resources that come back by themselves.
namespace dravik::PackRecovery {

struct Recovery : IPBData {
  RECORD(Recovery);
  FIELD(1, Required<int32_t>, sort_id);  ///< 1 is energy.
  FIELD(2, Required<int32_t>, tm);       ///< When the next point arrives, in seconds of game time.
  FIELD(3, Required<int32_t>, interval);
};

struct M2C_RECOVERY_UPDATE : IPBData {
  MESSAGE(M2C_RECOVERY_UPDATE);
  FIELD(1, Repeated<Recovery>, recovery);
};

}  // namespace dravik::PackRecovery

// The field tables of these records are built once, in recovery_messages.cpp.
// clang-format off
#define DRAVIK_RECOVERY_MESSAGES_RECORDS(R)    \
  R(dravik::PackRecovery::Recovery)            \
  R(dravik::PackRecovery::M2C_RECOVERY_UPDATE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_RECOVERY_MESSAGES_RECORDS);
