#pragma once

#include "net/codec/opcodes.h"

// The score awards.
// clang-format off
#define DRAVIK_SCORE_AWARD_OPCODES(C2S, S2C) \
  C2S(C2M_GET_SCORE_AWARD_INFO, 6402) \
  S2C(M2C_GET_SCORE_AWARD_INFO, 6403) \
  C2S(C2M_SCORE_AWARD, 6404)          \
  S2C(M2C_SCORE_AWARD, 6405)          \
  S2C(M2C_DATA_UPDATE, 6406)
// clang-format on

DRAVIK_OPCODES(DRAVIK_SCORE_AWARD_OPCODES);
