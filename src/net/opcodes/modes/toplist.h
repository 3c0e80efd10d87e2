#pragma once

#include "net/codec/opcodes.h"

// The leaderboards and their awards.
// clang-format off
#define DRAVIK_TOPLIST_OPCODES(C2S, S2C) \
  C2S(C2B_TOPLIST_GET, 1852)        \
  S2C(B2C_TOPLIST_GET, 1853)        \
  C2S(C2B_TOPLIST_MAIN, 1854)       \
  S2C(B2C_TOPLIST_MAIN, 1855)       \
  C2S(C2M_TOPLIST_AWARD_LIST, 5852) \
  S2C(M2C_TOPLIST_AWARD_LIST, 5853) \
  C2S(C2M_TOPLIST_GET_AWARD, 5854)  \
  S2C(M2C_TOPLIST_GET_AWARD, 5855)
// clang-format on

DRAVIK_OPCODES(DRAVIK_TOPLIST_OPCODES);
