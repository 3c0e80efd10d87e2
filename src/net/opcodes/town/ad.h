#pragma once

#include "net/codec/opcodes.h"

// The advertisements.
// clang-format off
#define DRAVIK_AD_OPCODES(C2S, S2C) \
  C2S(C2M_AD_GET_INFO, 5602)   \
  S2C(M2C_AD_GET_INFO, 5603)   \
  C2S(C2M_AD_GET_REWARD, 5604) \
  S2C(M2C_AD_GET_REWARD, 5605)
// clang-format on

DRAVIK_OPCODES(DRAVIK_AD_OPCODES);
