#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/server.h"

/// The server's clock, the developer console and a load test.
namespace dravik::PackSysInfo {

struct C2B_GET_SERVER_TIME : IPBData {
  MESSAGE(C2B_GET_SERVER_TIME);
  FIELD(1, Required<int64_t>, ctime);  ///< The client clock in milliseconds when the request is made.
};

struct B2C_GET_SERVER_TIME : IPBData {
  MESSAGE(B2C_GET_SERVER_TIME);
  FIELD(1, Required<int32_t>, timezone);  ///< The server's offset from UTC in whole hours.
  FIELD(2, Required<int64_t>, ctime);     ///< The request's `ctime`, returned unchanged.
  FIELD(3, Required<int64_t>, dtime);     ///< The server clock in milliseconds when it answered.
};

/// A command line of the developer console, such as "./task_finish 7".
struct C2B_COMMON_GM : IPBData {
  MESSAGE(C2B_COMMON_GM);
  /// The GM command line as typed or as a tool composes it, such as "./task_finish {0}" with the task id.
  FIELD(1, Required<std::string>, content);
};

struct M2C_COMMON_GM : IPBData {
  MESSAGE(M2C_COMMON_GM);
  FIELD(1, Required<std::string>, content);
  FIELD(2, Required<bool>, is_ok);
};

struct C2M_PRESS_TEST : IPBData {
  MESSAGE(C2M_PRESS_TEST);
  FIELD(1, Required<int32_t>, _int32);
  FIELD(2, Required<std::string>, _string);
  FIELD(3, Required<float>, _float);
  FIELD(4, Repeated<int32_t>, _r_int32);
};

struct M2C_PRESS_TEST : IPBData {
  MESSAGE(M2C_PRESS_TEST);
  FIELD(1, Required<int32_t>, _int32);
  FIELD(2, Required<std::string>, _string);
  FIELD(3, Required<float>, _float);
  FIELD(4, Repeated<int32_t>, _r_int32);
};

}  // namespace dravik::PackSysInfo

// The field tables of these records are built once, in sys_info.cpp.
// clang-format off
#define DRAVIK_SYS_INFO_RECORDS(R)            \
  R(dravik::PackSysInfo::C2B_GET_SERVER_TIME) \
  R(dravik::PackSysInfo::B2C_GET_SERVER_TIME) \
  R(dravik::PackSysInfo::C2B_COMMON_GM)       \
  R(dravik::PackSysInfo::M2C_COMMON_GM)       \
  R(dravik::PackSysInfo::C2M_PRESS_TEST)      \
  R(dravik::PackSysInfo::M2C_PRESS_TEST)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SYS_INFO_RECORDS);
