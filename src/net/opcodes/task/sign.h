#pragma once

#include "net/codec/opcodes.h"

// The sign-in.
// clang-format off
#define DRAVIK_SIGN_OPCODES(C2S, S2C) \
  S2C(M2C_SIGN_ACT, 5302)      \
  C2S(C2M_SIGN_GET_INFO, 5303) \
  S2C(M2C_SIGN_GET_INFO, 5304) \
  C2S(C2M_SIGN_AWARD, 5305)    \
  S2C(M2C_SIGN_AWARD, 5306)    \
  S2C(M2C_SIGN_UPDATE, 5307)
// clang-format on

DRAVIK_OPCODES(DRAVIK_SIGN_OPCODES);
