#pragma once

#include "net/codec/opcodes.h"

// The runes.
// clang-format off
#define DRAVIK_RUNE_OPCODES(C2S, S2C) \
  S2C(M2C_RUNE_INFO, 5202)   \
  S2C(M2C_RUNE_UPDATE, 5203)
// clang-format on

DRAVIK_OPCODES(DRAVIK_RUNE_OPCODES);
