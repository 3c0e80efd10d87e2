#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/friend/friend_messages.h"

namespace dravik {

class MyPanel2;
class FriendControl;

/// The friend invitation's state as the server last sent it.
// TODO(friend): the invitation's messages and its configuration.
class FriendModel : public Model {
 public:
  void SendInviterUniqueKey(std::string_view inviter_unique_key) {}
  void SendGetInviteAward(int32_t award_id) {}
  void SendShowWindow() {}
  void SendGetBeInviteAward() {}

  Weak<FriendControl> control;
  /// Null until the server sends it; kept over restarts.
  Ref<PackFriend::M2C_GET_FRIEND_INVITE> friend_inviteinfo;
  MyEvent<> OnInviteFriendDataUpdate;
};

/// The friend invitation: the inviter's rewards, the invited player's own, and the prompt.
// TODO(friend): the invitation, its code and its prompt.
class FriendControl : public Control {
 public:
  /// The invitation prompt when it is due, or null.
  Ref<MyPanel2> CheckShowInviteTip() { return nullptr; }
  /// The code that names the player in an invitation.
  std::string GetInviteCode() const { return {}; }

  const Ref<FriendModel> model = NewModel<FriendModel>(this);
};

}  // namespace dravik
