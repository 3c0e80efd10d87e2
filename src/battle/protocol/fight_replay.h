#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/campaign/fight.h"
#include "net/opcodes/social/chat.h"

/// Fetching and entering recorded battles.
namespace dravik::PackFight {

struct C2M_REPLAY : IPBData {
  MESSAGE(C2M_REPLAY);
};

struct C2M_FIGHT_REPLAY : IPBData {
  MESSAGE(C2M_FIGHT_REPLAY);
  FIELD(1, Required<std::string>, id);
};

struct M2C_FIGHT_REPLAY : IPBData {
  MESSAGE(M2C_FIGHT_REPLAY);
  FIELD(1, Required<std::string>, id);
  FIELD(2, Required<Bytes>, replay);
};

struct C2V_FIGHT_REPLAY : IPBData {
  MESSAGE(C2V_FIGHT_REPLAY);
  FIELD(1, Required<std::string>, id);
};

struct V2C_FIGHT_REPLAY : IPBData {
  MESSAGE(V2C_FIGHT_REPLAY);
  FIELD(1, Required<std::string>, id);
  FIELD(2, Required<Bytes>, replay);  ///< Empty when there is no such replay.
};

struct C2B_FIGHT_ENTRY_REPLAY : IPBData {
  RECORD(C2B_FIGHT_ENTRY_REPLAY);
  static constexpr auto kOpcode = C2S::C2M_FIGHT_ENTRY_REPLAY;
};

}  // namespace dravik::PackFight

// The field tables of these records are built once, in fight_replay.cpp.
// clang-format off
#define DRAVIK_FIGHT_REPLAY_RECORDS(R)         \
  R(dravik::PackFight::C2M_REPLAY)             \
  R(dravik::PackFight::C2M_FIGHT_REPLAY)       \
  R(dravik::PackFight::M2C_FIGHT_REPLAY)       \
  R(dravik::PackFight::C2V_FIGHT_REPLAY)       \
  R(dravik::PackFight::V2C_FIGHT_REPLAY)       \
  R(dravik::PackFight::C2B_FIGHT_ENTRY_REPLAY)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FIGHT_REPLAY_RECORDS);
