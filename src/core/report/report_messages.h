#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/server.h"

namespace dravik::PackReport {

/// Something that the player or the client did. It is not answered.
struct C2B_REPORT : IPBData {
  MESSAGE(C2B_REPORT);
  FIELD(1, Required<uint64_t>, pid);
  FIELD(2, Required<int32_t>, type);  ///< A `ReportManager::ActionType`.
  FIELD(3, Optional<std::string>, params1);
  FIELD(4, Optional<std::string>, params2);
  FIELD(5, Optional<std::string>, params3);  ///< The server's date and time.
};

}  // namespace dravik::PackReport

// The field tables of these records are built once, in report_messages.cpp.
// clang-format off
#define DRAVIK_REPORT_MESSAGES_RECORDS(R) \
  R(dravik::PackReport::C2B_REPORT)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_REPORT_MESSAGES_RECORDS);
