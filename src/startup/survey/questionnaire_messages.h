#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/questionnaire.h"

namespace dravik::PackQuestionnaire {

/// The offer of a questionnaire. Times are server seconds, and both ranges include their ends.
struct B2C_QUESTIONNAIRE_ACT : IPBData {
  MESSAGE(B2C_QUESTIONNAIRE_ACT);
  FIELD(1, Required<int32_t>, begin_time);
  FIELD(2, Required<int32_t>, end_time);
  FIELD(3, Required<int32_t>, character_level_min);
  FIELD(4, Required<int32_t>, character_level_max);
  FIELD(5, Required<bool>, has_join);
  FIELD(6, Required<std::string>, survey);
};

}  // namespace dravik::PackQuestionnaire

// The field tables of these records are built once, in questionnaire_messages.cpp.
// clang-format off
#define DRAVIK_QUESTIONNAIRE_MESSAGES_RECORDS(R)      \
  R(dravik::PackQuestionnaire::B2C_QUESTIONNAIRE_ACT)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_QUESTIONNAIRE_MESSAGES_RECORDS);
