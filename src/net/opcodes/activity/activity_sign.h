#pragma once

#include "net/codec/opcodes.h"

// The activities' sign-in.
// clang-format off
#define DRAVIK_ACTIVITY_SIGN_OPCODES(C2S, S2C) \
  C2S(C2M_ACTIVITYSIGN_GET_INFO, 6352) \
  S2C(M2C_ACTIVITYSIGN_GET_INFO, 6353) \
  C2S(C2M_ACTIVITYSIGN_SIGN, 6354)     \
  S2C(M2C_ACTIVITYSIGN_SIGN, 6355)
// clang-format on

DRAVIK_OPCODES(DRAVIK_ACTIVITY_SIGN_OPCODES);
