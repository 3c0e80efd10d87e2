// The friend invitation, from the town's mailbox and its friend tab, and the prompt of the first entry.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/friend/friend_control.h"
#include "features/friend/invite_panel.h"
#include "features/mail/mail_box_panel.h"
#include "features/role/character_control.h"
#include "net/opcodes/character.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/social/two_players.h"
#include "ui/widgets/controls/selectable.h"

namespace dravik {
namespace {

using namespace PackFriend;

constexpr int kMailbox = 2;
constexpr int32_t kFirstRewardItem = 21010114;  ///< One of the first invitation reward's.

class Invitation : public TwoPlayers {
 public:
  Invitation() { sandbox.game.RecordRequests(); }

  static const Ref<M2C_GET_FRIEND_INVITE>& State() { return PluginMM::friend_->model->friend_inviteinfo; }

  Ref<MailBoxPanel> OpenFriendTab() {
    WaitUntil("the invitation", [] { return State() != nullptr; });
    TapInTown(kMailbox);
    const auto mailbox = WaitForPanel<MailBoxPanel>();
    WaitUntil("the tabs", [&] { return mailbox->Visible() && mailbox->FindChild("tap_list/friend", true, false); });
    RunFor(0.5);
    Tap(mailbox->FindChild("tap_list/friend"));
    return mailbox;
  }
  /// The top window that the first entry shows, by its close button, or null.
  static Ref<MyPanel2> FirstEntryWindow() {
    for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
      const Ref<MyPanel2> window = As<MyPanel2>(info->panel);
      if (window && window->IsTopActive() && window->FindChild("btn_exit", true, false)) return window;
    }
    return nullptr;
  }
  /// Closes the first entry's windows that come before the prompt, such as the element pool's advert and the offers,
  /// and gives the prompt, or null once no window follows.
  Ref<InvitePanel> CloseUntilThePrompt() {
    constexpr int kMostOffers = 6;
    for (int closed = 0; closed < kMostOffers; ++closed) {
      if (!RunUntil([] { return UIManager::FindPanel<InvitePanel>() || FirstEntryWindow(); }, 5)) return nullptr;
      if (const auto prompt = UIManager::FindPanel<InvitePanel>()) return prompt;
      const Ref<MyPanel2> shown = FirstEntryWindow();
      RunFor(0.5);
      // A window that closed meanwhile, such as one that the restart took down, is not the first entry's.
      if (!shown->IsShow()) continue;
      Tap(shown->FindChild("btn_exit"));
      WaitUntil("the window closed", [&] { return !shown->IsShow(); });
    }
    return nullptr;
  }
  /// False while the window's tree is still on the way: a window is found as soon as it is asked for.
  static bool Shown(const Ref<MailBoxPanel>& mailbox, std::string_view path) {
    if (!mailbox->Visible()) return false;
    const Weak<SceneObject> node = mailbox->FindChild(path, false, false);
    return node && node->IsActiveInHierarchy();
  }
};

TEST_F(Invitation, BelowTheInvitingVersionThereIsNoFriendTabKeyOrPrompt) {
  device.Set("vercode", "345235542");
  device.Set("sdk.GetDeepLinkUrl", "https://dravik.invalid/invite/sample-ilse");
  ReachHome();
  TapInTown(kMailbox);
  const auto mailbox = WaitForPanel<MailBoxPanel>();
  WaitUntil("the tabs", [&] { return mailbox->Visible() && mailbox->FindChild("tap_list/reward", true, false); });
  EXPECT_FALSE(Shown(mailbox, "tap_list/friend"));
  ASSERT_TRUE(State());
  EXPECT_FALSE(PluginMM::friend_->CheckShowInviteTip());
  EXPECT_TRUE(sandbox.game.Requests<C2M_SEND_INVITER_UNIQUEKEY>().empty());
}

// A friend who comes by the player's invitation link, in a second client, opens the first reward: claimable, glowing,
// then got.
TEST_F(Invitation, AFriendWhoJoinedOpensTheFirstRewardWhichIsThenGot) {
  ReachHome();
  const auto mailbox = OpenFriendTab();
  WaitUntil("the inviter's view", [&] { return Shown(mailbox, "state2") && FindNode("invite_reward_item1"); });
  EXPECT_EQ(TextOf("linebox2/Text"), Lang::GetString("share_tip5", 0));
  const auto row = [] { return FindNode("invite_reward_item1"); };
  EXPECT_FALSE(row()->GetComponent<Selectable>()->interactable());

  const std::string link = "https://dravik.invalid/invite/" + PluginMM::character->model->Character->unique_key;
  StartB("AFriendWhoJoinedOpensTheFirstRewardWhichIsThenGot", {{"sdk.GetDeepLinkUrl", link}});
  WaitInRealTime("one friend", [] { return State()->friend_nums == 1; });
  WaitInRealTime("the reward open", [&] { return row()->GetComponent<Selectable>()->interactable(); });
  const auto glows = [&](const Weak<SceneObject>& node) {
    return !node->GetComponentsInChildren<ParticalInstance>().empty();
  };
  EXPECT_TRUE(glows(row()));
  EXPECT_FALSE(glows(FindNode("invite_reward_item2")));
  EXPECT_TRUE(PluginMM::friend_->model->haveInviteFriendRedflag());
  EXPECT_TRUE(Shown(mailbox, "tap_list/friend/red_dot"));
  EXPECT_EQ(TextOf("linebox2/Text"), Lang::GetString("share_tip5", 1));
  EXPECT_FALSE(FindNode("invite_reward_item2")->GetComponent<Selectable>()->interactable());

  const int64_t before = PluginMM::package->model->GetEquipNumberByID(kFirstRewardItem);
  Click(CenterOf(mygui_ext::FindChild(row(), "addtext")));  // Beside its items, whose taps show their tips.
  RunFor(0.5);
  WaitUntil("got", [&] { return row() && mygui_ext::FindChild(row(), "got")->IsActiveSelf(); });
  ASSERT_EQ(sandbox.game.Requests<C2M_GET_FRIEND_INVITE_AWARD>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_FRIEND_INVITE_AWARD>()[0]->award_id, 1);
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(kFirstRewardItem), before + 1);
  EXPECT_FALSE(row()->GetComponent<Selectable>()->interactable());
  EXPECT_FALSE(glows(row()));
  EXPECT_FALSE(PluginMM::friend_->model->haveInviteFriendRedflag());
  ExpectBPassed();
}

// The friend's half: its login names the inviter, whose name its friend tab shows.
TEST_F(Invitation, DISABLED_B_AFriendWhoJoinedOpensTheFirstRewardWhichIsThenGot) {
  ReachHome();
  WaitInRealTime("invited", [] { return State() && State()->be_invite == 1; });
  const auto mailbox = OpenFriendTab();
  WaitInRealTime("the invited view", [&] { return Shown(mailbox, "state1"); });
  const std::string inviter = State()->be_invite_nick.value_or("");
  EXPECT_FALSE(inviter.empty());
  EXPECT_EQ(TextOf("info/title"), Lang::GetString("share_tip10", inviter, 5, 10));
}

// A reward that no friend has opened yet is refused unanswered: nothing is credited, and the state does not come again
// as it does after a claim.
TEST_F(Invitation, ARewardThatNoFriendOpenedIsRefusedUnanswered) {
  ReachHome();
  WaitUntil("the invitation", [] { return State() != nullptr; });
  const Ref<M2C_GET_FRIEND_INVITE> state = State();
  const int64_t before = PluginMM::package->model->GetEquipNumberByID(kFirstRewardItem);
  PluginMM::friend_->model->SendGetReward(1);
  WaitUntil("the claim", [&] { return sandbox.game.Requests<C2M_GET_FRIEND_INVITE_AWARD>().size() == 1; });
  RunFor(0.5);
  EXPECT_EQ(State(), state);
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(kFirstRewardItem), before);
}

// A deep link names the inviter: the player's gift waits on the friend tab and is claimed once.
TEST_F(Invitation, ADeepLinkNamesTheInviterAndTheGiftIsClaimedOnce) {
  device.Set("sdk.GetDeepLinkUrl", "https://dravik.invalid/invite/sample-ilse");
  ReachHome();
  WaitUntil("invited", [] { return State() && State()->be_invite == 1; });
  ASSERT_EQ(sandbox.game.Requests<C2M_SEND_INVITER_UNIQUEKEY>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_SEND_INVITER_UNIQUEKEY>()[0]->inviter_unique_key, "sample-ilse");
  EXPECT_EQ(State()->be_invite_nick, "Corsair Ilse");
  EXPECT_TRUE(PluginMM::friend_->model->haveInviteFriendRedflag()) << "level 8 is past the gift's level 5";

  const auto mailbox = OpenFriendTab();
  WaitUntil("the invited view", [&] { return Shown(mailbox, "state1") && Shown(mailbox, "btn_get"); });
  EXPECT_EQ(TextOf("info/title"), Lang::GetString("share_tip10", "Corsair Ilse", 5, 10));
  EXPECT_EQ(TextOf("btn_get/Text"), Lang::GetString("share_tip13"));
  const int64_t before = PluginMM::package->model->GetEquipNumberByID(kFirstRewardItem);
  Tap(mailbox->FindChild("btn_get"));
  WaitUntil("the gift", [] { return State()->be_invite_award == 1; });
  ASSERT_EQ(sandbox.game.Requests<C2M_GET_BE_INVITE_AWARD>().size(), 1);
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(kFirstRewardItem), before + 2);
  WaitUntil("the inviter's view", [&] { return Shown(mailbox, "state2"); });
  EXPECT_FALSE(PluginMM::friend_->model->haveInviteFriendRedflag());
}

// The first entry asks once; its showing starts the day's wait, which a new login keeps.
TEST_F(Invitation, TheFirstEntryPromptsOnceAndNotAgainAfterARestart) {
  first_entry_offers = true;
  ReachHome();
  const Ref<InvitePanel> prompt = CloseUntilThePrompt();
  ASSERT_TRUE(prompt);
  WaitUntil("the showing's time", [] { return State()->window_time > 0; });
  EXPECT_EQ(sandbox.game.Requests<C2M_SHOW_WINDOW>().size(), 1);
  WaitUntil("the prompt", [&] { return prompt->Visible(); });
  RunFor(0.5);
  Tap(prompt->FindChild("btn_go"));
  const auto mailbox = WaitForPanel<MailBoxPanel>();
  WaitUntil("the friend tab", [&] { return Shown(mailbox, "state2"); });
  EXPECT_FALSE(prompt->IsShow());
  EXPECT_FALSE(PluginMM::friend_->CheckShowInviteTip());

  BaseMM::base_loader->Restart(RestartType::ChangeAccount, false);
  WaitUntil("home again",
            [&] { return sandbox.game.Requests(C2S::C2M_CHARACTERS_GET_LOGINED_DATA).size() == 2 && IsHome(); });
  EXPECT_FALSE(CloseUntilThePrompt());
  EXPECT_GT(State()->window_time, 0) << "the server keeps the showing";
  EXPECT_EQ(sandbox.game.Requests<C2M_SHOW_WINDOW>().size(), 1);
}

}  // namespace
}  // namespace dravik
