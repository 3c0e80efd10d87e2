#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/system.h"
#include "net/records/gift_equip.h"

/// The store-rating prompt's state and the player's answers.
namespace dravik::PackGameRating {

struct C2M_GET_RATING_INFO : IPBData {
  MESSAGE(C2M_GET_RATING_INFO);
};

struct M2C_GET_RATING_INFO : IPBData {
  MESSAGE(M2C_GET_RATING_INFO);
  FIELD(1, Required<uint8_t>, status);  ///< 1 once the player gave a grade.
  FIELD(2, Required<int32_t>, show_last_time);
  FIELD(3, Required<int32_t>, cd_time);
  FIELD(4, Required<std::string>, url);
  FIELD(5, Optional<std::string>, apple_url);
};

struct C2M_GAME_RATING_OPER : IPBData {
  MESSAGE(C2M_GAME_RATING_OPER);
  FIELD(1, Required<int32_t>, sort_id);  ///< The occasion.
  FIELD(2, Required<uint8_t>, oper);     ///< 1 closed, 2 graded.
  FIELD(3, Optional<uint8_t>, rating);   ///< Always sent: 0 when closed, else the grade 1 to 3.
};

}  // namespace dravik::PackGameRating

/// Gift codes.
namespace dravik::PackActivationCode {

struct C2B_ACTIVATION_CODE_USE : IPBData {
  MESSAGE(C2B_ACTIVATION_CODE_USE);
  FIELD(1, Required<std::string>, activation_code);
};

struct B2C_ACTIVATION_CODE_USE : IPBData {
  MESSAGE(B2C_ACTIVATION_CODE_USE);
  FIELD(1, Required<std::string>, activation_code);
  FIELD(2, Repeated<PackChEquip::gift_equip>, award_list);
};

}  // namespace dravik::PackActivationCode

// The field tables of these records are built once, in system_messages.cpp.
// clang-format off
#define DRAVIK_SYSTEM_MESSAGES_RECORDS(R)                \
  R(dravik::PackGameRating::C2M_GET_RATING_INFO)         \
  R(dravik::PackGameRating::M2C_GET_RATING_INFO)         \
  R(dravik::PackGameRating::C2M_GAME_RATING_OPER)        \
  R(dravik::PackActivationCode::C2B_ACTIVATION_CODE_USE) \
  R(dravik::PackActivationCode::B2C_ACTIVATION_CODE_USE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SYSTEM_MESSAGES_RECORDS);
