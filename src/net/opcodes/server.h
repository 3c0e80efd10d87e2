#pragma once

#include "net/codec/opcodes.h"

// The server: its clock, its information and commands, reports, the protocol's version and the common replies.
// clang-format off
#define DRAVIK_SERVER_OPCODES(C2S, S2C) \
  C2S(C2B_GET_SERVER_TIME, 903)        \
  S2C(B2C_GET_SERVER_TIME, 904)        \
  C2S(C2B_COMMON_GM, 905)              \
  C2S(C2B_COMMON_SERVER_INFO_GET, 910) \
  S2C(B2C_COMMON_SERVER_INFO_GET, 911) \
  C2S(C2B_REPORT, 952)                 \
  C2S(C2B_CHECK_PROTO_VER, 992)        \
  S2C(B2C_CHECK_PROTO_VER, 993)        \
  S2C(M2C_COMMON_GM, 4303)             \
  S2C(M2C_COMMON_ERROR, 4304)          \
  S2C(M2C_COMMON_OK, 4305)             \
  S2C(M2C_COMMON_EMPTY, 4306)          \
  C2S(C2M_PRESS_TEST, 4312)            \
  S2C(M2C_PRESS_TEST, 4313)
// clang-format on

DRAVIK_OPCODES(DRAVIK_SERVER_OPCODES);
