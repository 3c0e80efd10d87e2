#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/friend/friend_messages.h"

namespace dravik {

class FriendControl;
class MyPanel2;
namespace entity {
struct OneInfoBase;
}

/// The friend invitation's state as the server last sent it, and its requests.
class FriendModel : public Model {
 public:
  /// Below this level the prompt stays away and the friend tab shows the invited player's view.
  static constexpr int32_t kInviteLevel = 7;

  void SendInviteInfo(std::string_view invitecode);
  void SendGetReward(int32_t rewardid);
  void SendShowWindow();
  void SendGetBeInviteAward();

  /// The invited player's reward: `value` the level it waits for, `values` the items. Null without the row.
  const Ref<entity::OneInfoBase>& InviteConf();
  /// A reward of the friend tab can be claimed.
  bool haveInviteFriendRedflag();

  void OnAppInit() override;

  Weak<FriendControl> control;
  /// Null until the server sends it; kept over restarts.
  Ref<PackFriend::M2C_GET_FRIEND_INVITE> friend_inviteinfo;
  MyEvent<> OnInviteFriendDataUpdate;

 private:
  void GetInviteFriendInfo(const Ref<PackFriend::M2C_GET_FRIEND_INVITE>& info);
  void RevGetReward(const Ref<PackFriend::M2C_GET_FRIEND_INVITE_AWARD>& reply);
  void RevShowWindow(const Ref<PackFriend::M2C_SHOW_WINDOW>& reply);
  /// After every login: the key of the player who invited this one, when the device knows it.
  void onlogin();

  Ref<entity::OneInfoBase> _beinviteconf;
  bool _beinviteconf_looked = false;
};

/// The friend invitation: the inviter's rewards, the invited player's own, and the prompt.
class FriendControl : public Control {
 public:
  /// Shows the invitation prompt when it is due, and returns it, or null.
  Ref<MyPanel2> CheckShowInviteTip();

  const Ref<FriendModel> model = NewModel<FriendModel>(this);
};

}  // namespace dravik
