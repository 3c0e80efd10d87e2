#pragma once

#include "net/codec/opcodes.h"

// The push messages.
// clang-format off
#define DRAVIK_PUSH_OPCODES(C2S, S2C)  \
  C2S(C2M_GET_PUSH_MESSAGE_INFO, 7102) \
  S2C(M2C_GET_PUSH_MESSAGE_INFO, 7103) \
  C2S(C2M_SET_PUSH_MESSAGE_INFO, 7104) \
  S2C(M2C_SET_PUSH_MESSAGE_INFO, 7105)
// clang-format on

DRAVIK_OPCODES(DRAVIK_PUSH_OPCODES);
