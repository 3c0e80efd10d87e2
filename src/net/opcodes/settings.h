#pragma once

#include "net/codec/opcodes.h"

// The player's saved settings.
// clang-format off
#define DRAVIK_SETTINGS_OPCODES(C2S, S2C) \
  C2S(C2B_SYS_CONFIG_SAVE, 1252) \
  S2C(B2C_SYS_CONFIG_SAVE, 1253) \
  C2S(C2B_SYS_CONFIG_GET, 1255)  \
  S2C(B2C_SYS_CONFIG_GET, 1256)
// clang-format on

DRAVIK_OPCODES(DRAVIK_SETTINGS_OPCODES);
