#pragma once

#include "net/codec/opcodes.h"

// The notices and the notice queue.
// clang-format off
#define DRAVIK_NOTICE_OPCODES(C2S, S2C) \
  S2C(B2C_NOTICE_NOTICE, 1302)      \
  S2C(B2C_NOTICE_KILL_NOTICE, 1303) \
  S2C(B2C_NOTICE_QUEUE, 1304)       \
  S2C(M2C_NOTICE_QUEUE, 5252)       \
  C2S(C2M_NOTICE_QUEUE_READ, 5253)  \
  S2C(M2C_NOTICE_QUEUE_READ, 5254)
// clang-format on

DRAVIK_OPCODES(DRAVIK_NOTICE_OPCODES);
