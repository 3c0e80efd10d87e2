#pragma once

#include "net/codec/opcodes.h"

// The opening of the game's functions.
// clang-format off
#define DRAVIK_OPEN_FUNC_OPCODES(C2S, S2C) \
  S2C(M2C_OPENFUNC_BASE_INFO, 4702)        \
  S2C(M2C_OPENFUNC_CHARACTER_UPDATE, 4703)
// clang-format on

DRAVIK_OPCODES(DRAVIK_OPEN_FUNC_OPCODES);
