/*
 * Each showing reports itself through the friend model's SendShowWindow, and the button opens the
 * mailbox's friend panel before this dialog plays its hide.
 */
#include "features/friend/invite_panel.h"

#include "core/module/plugin_mm.h"
#include "features/friend/friend_control.h"
#include "features/mail/mail_box_control.h"

namespace dravik {

InvitePanel::InvitePanel() : MyPanel2(Dialog("friend_invite_tips", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_go", &InvitePanel::GoToFriends);
}

void InvitePanel::OnShow() { PluginMM::friend_->model->SendShowWindow(); }

void InvitePanel::GoToFriends() {
  PluginMM::mailbox->ShowFriendPanel();
  PlayHide();
}

}  // namespace dravik
