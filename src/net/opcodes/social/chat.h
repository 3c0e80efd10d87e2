#pragma once

#include "net/codec/opcodes.h"

// The chat, its bans and the voice server.
// clang-format off
#define DRAVIK_CHAT_OPCODES(C2S, S2C)       \
  C2S(C2B_CHAT, 1552)                       \
  S2C(B2C_CHAT, 1553)                       \
  C2S(C2B_QUERY_LAST_MSGS, 1554)            \
  S2C(B2C_QUERY_LAST_MSGS, 1555)            \
  C2S(C2B_GET_VOICE_CHAT_SERVER_INFO, 1556) \
  S2C(B2C_GET_VOICE_CHAT_SERVER_INFO, 1557) \
  C2S(C2V_VOICE_CHAT_DATA, 1558)            \
  S2C(V2C_VOICE_CHAT_DATA, 1559)            \
  C2S(C2V_GET_VOICE_CHAT_DATA, 1560)        \
  S2C(V2C_GET_VOICE_CHAT_DATA, 1561)        \
  C2S(C2B_QUERY_BAN_STATUS, 1562)           \
  S2C(B2C_QUERY_BAN_STATUS, 1563)           \
  C2S(C2B_CHAT_FORBID, 1564)                \
  C2S(C2B_CHAT_UNFORBID, 1565)              \
  S2C(B2C_BAN_FORBID, 1566)                 \
  C2S(C2B_QUERY_LEAVEWORD, 1567)            \
  S2C(V2C_FIGHT_REPLAY, 1570)               \
  C2S(C2B_GANG_CMD, 1571)                   \
  S2C(B2C_GANG_CMD, 1572)                   \
  S2C(B2C_GANG_CMD_FREE_LEFT, 1573)
// clang-format on

DRAVIK_OPCODES(DRAVIK_CHAT_OPCODES);
