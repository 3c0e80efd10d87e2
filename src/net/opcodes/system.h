#pragma once

#include "net/codec/opcodes.h"

// The activation codes and the game's rating.
// clang-format off
#define DRAVIK_SYSTEM_OPCODES(C2S, S2C) \
  C2S(C2B_ACTIVATION_CODE_USE, 3802) \
  S2C(B2C_ACTIVATION_CODE_USE, 3803) \
  C2S(C2M_GET_RATING_INFO, 6602)     \
  S2C(M2C_GET_RATING_INFO, 6603)     \
  C2S(C2M_GAME_RATING_OPER, 6604)
// clang-format on

DRAVIK_OPCODES(DRAVIK_SYSTEM_OPCODES);
