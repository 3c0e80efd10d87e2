#pragma once

// The server's latest messages, which a player is given at the first scene entry (handlers/social/chat.cpp).

#include <cstdint>

#include "base/objects/ref.h"

namespace dravik::PackChat {
struct B2C_CHAT;
}

namespace dravik::sandbox {

/// Keeps a message that went out among the latest: the world's for every player, a guild's for its members alone.
void KeepChat(const Ref<PackChat::B2C_CHAT>& chat, int32_t guild_id = 0);

}  // namespace dravik::sandbox
