#pragma once

#include "net/codec/opcodes.h"

// The questionnaire.
// clang-format off
#define DRAVIK_QUESTIONNAIRE_OPCODES(C2S, S2C) \
  S2C(B2C_QUESTIONNAIRE_ACT, 1502)
// clang-format on

DRAVIK_OPCODES(DRAVIK_QUESTIONNAIRE_OPCODES);
