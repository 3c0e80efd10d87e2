#pragma once

#include "net/codec/opcodes.h"

// The score ranks.
// clang-format off
#define DRAVIK_SCORE_RANK_OPCODES(C2S, S2C) \
  C2S(C2B_GET_SCORE_RANK_INFO, 1952)     \
  S2C(B2C_GET_SCORE_RANK_INFO, 1953)     \
  C2S(C2B_GET_SCORE_RANK_INFO_NEW, 1954) \
  S2C(B2C_GET_SCORE_RANK_INFO_NEW, 1955)
// clang-format on

DRAVIK_OPCODES(DRAVIK_SCORE_RANK_OPCODES);
