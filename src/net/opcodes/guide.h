#pragma once

#include "net/codec/opcodes.h"

// The guides and the client's saved data.
// clang-format off
#define DRAVIK_GUIDE_OPCODES(C2S, S2C) \
  S2C(M2C_GUIDES_INFO, 5352)        \
  C2S(C2M_GUIDES_RSYNC_GUIDE, 5353) \
  C2S(C2M_CLIENT_DATA_SET, 5354)    \
  S2C(M2C_CLIENT_DATA_SET, 5355)
// clang-format on

DRAVIK_OPCODES(DRAVIK_GUIDE_OPCODES);
