#pragma once

#include "net/codec/opcodes.h"

// The connection: its keep-alive and the servers' own signals.
// clang-format off
#define DRAVIK_CONNECTION_OPCODES(C2S, S2C) \
  C2S(CLIENT_PING, 2)               \
  S2C(CLIENT_PING, 2)               \
  S2C(P2C_OPTIMIZE_DEBUG_FLAGS, 45) \
  S2C(B2CB_SERVER_TEST, 104)
// clang-format on

DRAVIK_OPCODES(DRAVIK_CONNECTION_OPCODES);
