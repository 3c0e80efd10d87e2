#pragma once

#include "net/codec/opcodes.h"

// The event stages.
// clang-format off
#define DRAVIK_EVENT_OPCODES(C2S, S2C)    \
  C2S(C2M_EVENT_LIST, 5502)               \
  S2C(M2C_EVENT_LIST, 5503)               \
  C2S(C2M_EVENT_CHANGE, 5506)             \
  S2C(M2C_EVENT_CHANGE, 5507)             \
  S2C(M2C_EVENT_UPDATE_STAR_GROUP, 5508)  \
  C2S(C2M_EVENT_USE_EQUIP_CHANGE, 5510)   \
  C2S(C2M_EVENT_ADD_CHALLENGE_TIME, 5511)
// clang-format on

DRAVIK_OPCODES(DRAVIK_EVENT_OPCODES);
