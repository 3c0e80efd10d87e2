#pragma once

#include "base/base.h"

/// The invitation's link: the inviter's key read from it, and the share that sends it to friends.
namespace dravik::FriendUtils {

/// The text after the link's last "/", cut before an "&" that follows its first character; empty for a link without
/// "invite".
std::string GetInviteCode(std::string_view inviteurl);
/// Shares the invitation text, with the server's invitation address and the player's key.
void GotoInvite();

}  // namespace dravik::FriendUtils
