#pragma once

#include "net/codec/opcodes.h"

// The college.
// clang-format off
#define DRAVIK_COLLEGE_OPCODES(C2S, S2C) \
  C2S(C2M_COLLEGE_STUDY, 5152) \
  S2C(M2C_COLLEGE_STUDY, 5153)
// clang-format on

DRAVIK_OPCODES(DRAVIK_COLLEGE_OPCODES);
