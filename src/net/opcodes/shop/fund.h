#pragma once

#include "net/codec/opcodes.h"

// The funds.
// clang-format off
#define DRAVIK_FUND_OPCODES(C2S, S2C) \
  C2S(C2M_GET_FUND_INFO, 7052)   \
  S2C(M2C_GET_FUND_INFO, 7053)   \
  C2S(C2M_GET_FUND_AWARD, 7054)  \
  S2C(M2C_GET_FUND_AWARD, 7055)  \
  S2C(M2C_FUND_AWARD_SHOW, 7056)
// clang-format on

DRAVIK_OPCODES(DRAVIK_FUND_OPCODES);
