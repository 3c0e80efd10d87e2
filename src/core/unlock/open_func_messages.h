#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/open_func.h"

/// Which features the player has unlocked.
namespace dravik::PackOpenFunc {

struct OpenFuncInfo : IPBData {
  RECORD(OpenFuncInfo);
  FIELD(1, Required<int32_t>, open_func_id);
  /// 0 is open and a negative one closed; up to 9999 it is a task, and above that a campaign stage.
  FIELD(2, Required<int32_t>, condition);
};

struct CharacterOpenFunc : IPBData {
  RECORD(CharacterOpenFunc);
  FIELD(1, Optional<int32_t>, open_func_id);
  FIELD(2, Optional<uint8_t>, is_open);
};

struct M2C_OPENFUNC_BASE_INFO : IPBData {
  MESSAGE(M2C_OPENFUNC_BASE_INFO);
  FIELD(1, Repeated<OpenFuncInfo>, arr_open_func);
};

struct M2C_OPENFUNC_CHARACTER_UPDATE : IPBData {
  MESSAGE(M2C_OPENFUNC_CHARACTER_UPDATE);
  FIELD(1, Repeated<CharacterOpenFunc>, character_open_func);
};

}  // namespace dravik::PackOpenFunc

// The field tables of these records are built once, in open_func_messages.cpp.
// clang-format off
#define DRAVIK_OPEN_FUNC_MESSAGES_RECORDS(R)             \
  R(dravik::PackOpenFunc::OpenFuncInfo)                  \
  R(dravik::PackOpenFunc::CharacterOpenFunc)             \
  R(dravik::PackOpenFunc::M2C_OPENFUNC_BASE_INFO)        \
  R(dravik::PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_OPEN_FUNC_MESSAGES_RECORDS);
