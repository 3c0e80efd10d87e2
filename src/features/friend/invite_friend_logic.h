#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class FriendModel;
class Text;
namespace entity {
struct FriendInvite;
struct OneInfoBase;
}  // namespace entity

/// The mailbox's friend tab: the inviter's rewards for numbers of friends, or the invited player's own reward, and
/// the gold bag's daily gold beside them.
class InviteFriendLogic : public UILogic {
 public:
  InviteFriendLogic();

  /// The inviter's view.
  Weak<SceneObject> m_invitego;
  /// The invited player's view.
  Weak<SceneObject> m_beinvitego;
  /// The gold bag.
  Weak<SceneObject> m_moshiGo;

 private:
  void OnInit() override;
  /// The state of the invitation.
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void updateBeInvite();
  void updateInvite();
  void updateRewardItem(Weak<SceneObject> itemgo, Ref<entity::FriendInvite> info);
  void updateGoldBagItem();

  const Ref<FriendModel> m_model;
  Ref<entity::OneInfoBase> m_beinviteconf;
};

}  // namespace dravik
