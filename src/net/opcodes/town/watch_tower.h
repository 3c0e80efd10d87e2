#pragma once

#include "net/codec/opcodes.h"

// The watch tower.
// clang-format off
#define DRAVIK_WATCH_TOWER_OPCODES(C2S, S2C) \
  C2S(C2M_WATCH_TOWER_GET_INFO, 4902)   \
  S2C(M2C_WATCH_TOWER_GET_INFO, 4903)   \
  C2S(C2M_WATCH_TOWER_GET_REWARD, 4904) \
  S2C(M2C_WATCH_TOWER_GET_REWARD, 4905)
// clang-format on

DRAVIK_OPCODES(DRAVIK_WATCH_TOWER_OPCODES);
