#pragma once

#include "net/codec/opcodes.h"

// The point ranks.
// clang-format off
#define DRAVIK_POINT_OPCODES(C2S, S2C) \
  C2S(C2B_GET_POINT_LIST, 2102)      \
  S2C(B2C_GET_POINT_LIST, 2103)      \
  C2S(C2B_GET_POINT_PASS_RANK, 2104) \
  S2C(B2C_GET_POINT_PASS_RANK, 2105) \
  C2S(C2B_GET_POINT_BOX_AWARD, 2106) \
  S2C(B2C_GET_POINT_BOX_AWARD, 2107)
// clang-format on

DRAVIK_OPCODES(DRAVIK_POINT_OPCODES);
