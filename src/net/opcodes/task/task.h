#pragma once

#include "net/codec/opcodes.h"

// The peerage's tasks and the daily tasks.
// clang-format off
#define DRAVIK_TASK_OPCODES(C2S, S2C)      \
  S2C(M2C_PEERAGE_INFO, 5102)              \
  S2C(M2C_PEERAGE_TASK_UPDATE, 5103)       \
  C2S(C2M_PEERAGE_UPGRADE, 5104)           \
  S2C(M2C_PEERAGE_UPGRADE, 5105)           \
  C2S(C2M_PEERAGE_FETCH_TASK_REWARD, 5106) \
  S2C(M2C_PEERAGE_FETCH_TASK_REWARD, 5107) \
  C2S(C2M_TASK_CLIENT_FINISH, 5108)        \
  C2S(C2M_DAILY_TASK_GET_INFO, 5109)       \
  S2C(M2C_DAILY_TASK_GET_INFO, 5110)       \
  C2S(C2M_DAILY_TASK_REWARD, 5111)         \
  S2C(M2C_DAILY_TASK_REWARD, 5112)         \
  C2S(C2M_DAILY_TASK_CD_QUICK, 5113)       \
  S2C(M2C_DAILY_TASK_CD_QUICK, 5114)
// clang-format on

DRAVIK_OPCODES(DRAVIK_TASK_OPCODES);
