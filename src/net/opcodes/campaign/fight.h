#pragma once

#include "net/codec/opcodes.h"

// The battles, their checks and their replays.
// clang-format off
#define DRAVIK_FIGHT_OPCODES(C2S, S2C) \
  C2S(C2V_FIGHT_REPLAY, 235)        \
  C2S(C2M_FIGHT_CHECK, 4452)        \
  S2C(M2C_FIGHT_CHECK, 4453)        \
  C2S(C2M_FIGHT_USE_SKILL, 4454)    \
  S2C(M2C_FIGHT_USE_SKILL, 4455)    \
  C2S(C2M_FIGHT_OP_FIN, 4456)       \
  S2C(M2C_FIGHT_OP_FIN, 4457)       \
  C2S(C2M_FIGHT_NEXT_WAVE, 4458)    \
  C2S(C2M_GAME_START, 4459)         \
  C2S(C2M_FIGHT_FINISH, 4460)       \
  S2C(M2C_FIGHT_FINISH, 4461)       \
  S2C(M2C_FIGHT_PACKET_RECV, 4462)  \
  C2S(C2M_FIGHT_REVIVE, 4463)       \
  S2C(M2C_FIGHT_REVIVE, 4464)       \
  C2S(C2M_STORY_DROP, 4465)         \
  S2C(M2C_STORY_DROP, 4466)         \
  C2S(C2M_REPLAY, 4467)             \
  S2C(M2C_REPLAY, 4468)             \
  S2C(M2C_FIGHT_INFO, 4469)         \
  C2S(C2M_FIGHT_REPLAY, 4470)       \
  S2C(M2C_FIGHT_REPLAY, 4471)       \
  C2S(C2M_FIGHT_ENTRY_REPLAY, 4472)
// clang-format on

DRAVIK_OPCODES(DRAVIK_FIGHT_OPCODES);
