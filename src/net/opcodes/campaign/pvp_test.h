#pragma once

#include "net/codec/opcodes.h"

// The test battles between players.
// clang-format off
#define DRAVIK_PVP_TEST_OPCODES(C2S, S2C) \
  C2S(C2M_PVP_TEST_START_PK, 7152)    \
  S2C(M2C_PVP_TEST_BATTLE_INFO, 7153)
// clang-format on

DRAVIK_OPCODES(DRAVIK_PVP_TEST_OPCODES);
