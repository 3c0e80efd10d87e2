#pragma once

#include "net/codec/opcodes.h"

// The daily sign-in.
// clang-format off
#define DRAVIK_DAILY_SIGN_OPCODES(C2S, S2C) \
  C2S(C2M_DAILYSIGN_GET_INFO, 5802) \
  S2C(M2C_DAILYSIGN_GET_INFO, 5803) \
  C2S(C2M_DAILYSIGN_SIGN, 5804)     \
  S2C(M2C_DAILYSIGN_SIGN, 5805)
// clang-format on

DRAVIK_OPCODES(DRAVIK_DAILY_SIGN_OPCODES);
