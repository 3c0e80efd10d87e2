#pragma once

#include "net/codec/opcodes.h"

// The shops and the energy's purchase.
// clang-format off
#define DRAVIK_SHOP_OPCODES(C2S, S2C) \
  C2S(C2M_SHOP_MAIN, 4802)    \
  S2C(M2C_SHOP_MAIN, 4803)    \
  C2S(C2M_SHOP_BUY, 4804)     \
  S2C(M2C_SHOP_BUY, 4805)     \
  S2C(M2C_SHOP_UPDATE, 4806)  \
  C2S(C2M_SHOP_REFRESH, 4807) \
  S2C(M2C_SHOP_REFRESH, 4808) \
  C2S(C2M_VIT_BUY_INFO, 4809) \
  S2C(M2C_VIT_BUY_INFO, 4810) \
  C2S(C2M_BUY_VIT, 4811)
// clang-format on

DRAVIK_OPCODES(DRAVIK_SHOP_OPCODES);
