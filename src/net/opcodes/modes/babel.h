#pragma once

#include "net/codec/opcodes.h"

// The tower of Babel.
// clang-format off
#define DRAVIK_BABEL_OPCODES(C2S, S2C) \
  S2C(M2C_BABEL_INFO, 5752)        \
  C2S(C2M_BABEL_ENTRY, 5753)       \
  S2C(M2C_BABEL_FINISH, 5754)      \
  C2S(C2M_BABEL_FETCH, 5755)       \
  S2C(M2C_BABEL_FETCH, 5756)       \
  C2S(C2M_BABEL_INFO, 5757)        \
  C2S(C2M_BABEL_OPEN, 5758)        \
  S2C(M2C_BABEL_OPEN, 5759)        \
  S2C(M2C_BABEL_BATTLE_INFO, 5760) \
  S2C(M2C_BABEL_ENTRY_ERR, 5761)   \
  C2S(C2M_BABAL_AWARD_RESET, 5762) \
  S2C(M2C_BABAL_AWARD_RESET, 5763)
// clang-format on

DRAVIK_OPCODES(DRAVIK_BABEL_OPCODES);
