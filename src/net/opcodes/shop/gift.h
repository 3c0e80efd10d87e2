#pragma once

#include "net/codec/opcodes.h"

// The gifts and the do-it-yourself gifts.
// clang-format off
#define DRAVIK_GIFT_OPCODES(C2S, S2C)  \
  C2S(C2M_GIFT_GET_INFO, 6052)         \
  S2C(M2C_GIFT_GET_INFO, 6053)         \
  C2S(C2M_GIFT_BUY, 6054)              \
  S2C(M2C_GIFT_BUY, 6055)              \
  C2S(C2M_GIFT_SAVE_CLIENT_DATA, 6056) \
  S2C(M2C_GIFT_SAVE_CLIENT_DATA, 6057) \
  C2S(C2M_GIFT_BUY_TOTAL_REWARD, 6058) \
  S2C(M2C_GIFT_BUY_TOTAL_REWARD, 6059) \
  S2C(M2C_DIY_GIFT_INFO, 6252)
// clang-format on

DRAVIK_OPCODES(DRAVIK_GIFT_OPCODES);
