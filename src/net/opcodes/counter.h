#pragma once

#include "net/codec/opcodes.h"

// The counters, their resets and the recoveries.
// clang-format off
#define DRAVIK_COUNTER_OPCODES(C2S, S2C) \
  C2S(C2B_COUNTER_GET_COUNTER, 1207)    \
  S2C(B2C_COUNTER_GET_COUNTER, 1208)    \
  C2S(C2M_COUNTER_GET_COUNTER, 4602)    \
  S2C(M2C_COUNTER_GET_COUNTER, 4603)    \
  S2C(M2C_COUNTER_UPDATE, 4604)         \
  S2C(M2C_RECOVERY_UPDATE, 4605)        \
  C2S(C2M_COUNTER_AD_RESET_TIMES, 4606) \
  S2C(M2C_COUNTER_AD_RESET_TIMES, 4607)
// clang-format on

DRAVIK_OPCODES(DRAVIK_COUNTER_OPCODES);
