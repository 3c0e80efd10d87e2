#pragma once

#include "net/codec/opcodes.h"

// The blueprints.
// clang-format off
#define DRAVIK_LANTU_OPCODES(C2S, S2C)          \
  S2C(M2C_LANTU_INFO, 6102)                     \
  S2C(M2C_LANTU_UPDATE, 6103)                   \
  C2S(C2M_LANTU_OPEN, 6104)                     \
  S2C(M2C_LANTU_OPEN, 6105)                     \
  C2S(C2M_LANTU_REWARD, 6106)                   \
  S2C(M2C_LANTU_REWARD, 6107)                   \
  C2S(C2M_LANTU_STAR_REWARD, 6108)              \
  S2C(M2C_LANTU_STAR_REWARD, 6109)              \
  C2S(C2M_LANTU_VISION_DAILY_STAR_REWARD, 6110) \
  S2C(M2C_LANTU_VISION_DAILY_STAR_REWARD, 6111) \
  C2S(C2M_LANTU_MAIDUAN, 6112)                  \
  S2C(M2C_LANTU_MAIDUAN, 6113)                  \
  C2S(C2M_LANTU_INFO, 6114)
// clang-format on

DRAVIK_OPCODES(DRAVIK_LANTU_OPCODES);
