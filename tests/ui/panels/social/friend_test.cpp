/*
 * Puts a role and an invitation state into the models, then opens the mailbox's friend tab and the
 * invite prompt over them or checks what they show. Role replaces the player's character, and the
 * state helpers dispatch an M2C_GET_FRIEND_INVITE through OpcodeMap, so the friend data arrives by
 * the message's own route instead of being written into the model. The panel rows use fixed
 * states, while InviteRules::State takes its values from each case. Wherever a state is sent, the
 * role's level is set first.
 */
#include "core/config/builder_config.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/friend/friend_control.h"
#include "features/friend/invite_panel.h"
#include "features/mail/mail_box_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/charge/charge_control.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackFriend;

void Role(int32_t level) {
  const auto role = New<entity::Character>();
  role->level = level;
  role->nick = "Wanderer";
  role->unique_key = "player-1";
  // A whole new character goes in, so nothing set on an earlier role carries over.
  PluginMM::character->model->Character = role;
  OpenEveryFeature();
}

/// Three friends: the first two rewards open, the first claimed.
void InviterState() {
  OpcodeMap::DispatchProbuf(ToInt(M2C_GET_FRIEND_INVITE::kOpcode), Make<M2C_GET_FRIEND_INVITE>([](auto& r) {
    r.friend_nums = 3;
    r.window_cd = 86400;
    r.window_time = 0;
    r.award_list = Array<Ref<AwardList>>();
    for (const int32_t id : {1, 2, 3, 4}) {
      r.award_list->push_back(Make<AwardList>([&](auto& award) {
        award.award_id = id;
        // Only reward 1 is marked as taken; 2, 3 and 4 go out unclaimed, and the friend count
        // decides which of them are open.
        award.is_get = id == 1 ? 1 : 0;
      }));
    }
    r.be_invite_award = 0;
    r.be_invite = 0;
  }));
}

// The other side of an invitation: the player was invited by Mira and has not taken the gift. No
// reward list is set, as these rewards belong to the inviter.
void InvitedState() {
  OpcodeMap::DispatchProbuf(ToInt(M2C_GET_FRIEND_INVITE::kOpcode), Make<M2C_GET_FRIEND_INVITE>([](auto& r) {
    r.friend_nums = 0;
    r.window_cd = 86400;
    r.window_time = 0;
    r.be_invite_award = 0;
    r.be_invite = 1;
    r.be_invite_nick = "Mira";
  }));
}

}  // namespace

PANEL_ROW(MailBoxPanel_Friend) {
  Role(8);
  InviterState();
  // The tab is chosen through a static member, so it can be set before the panel exists.
  MailBoxPanel::selectID = std::string(MailBoxPanel::Friedn);
  return ShowNew<MailBoxPanel>();
}

/// With the gold bag's daily gold, taken today.
PANEL_ROW(MailBoxPanel_FriendGoldBag) {
  Role(8);
  InviterState();
  // One reading of the server's clock serves both times below, so the last award falls on the
  // present moment and the expiry exactly nine days after it.
  const int32_t now = TimeUtils::GetServerTimeSec();
  PluginMM::charge->model->goldbaginfo = Make<PackGoldBag::M2C_GOLD_BAG_INFO>([&](auto& r) {
    r.get_gold = 300;
    r.total_gold = 3000;
    r.expire_time = now + 9 * 86400;
    r.award_last_time = now;
    r.single_day_gold = 100;
  });
  MailBoxPanel::selectID = std::string(MailBoxPanel::Friedn);
  return ShowNew<MailBoxPanel>();
}

PANEL_ROW(MailBoxPanel_Invited) {
  // Level 6 is past the gift's level 5 and still below 7, so the invited view stands with its gift
  // open.
  Role(6);
  InvitedState();
  MailBoxPanel::selectID = std::string(MailBoxPanel::Friedn);
  return ShowNew<MailBoxPanel>();
}

PANEL_ROW(InvitePanel) { return ShowNew<InvitePanel>(); }

// The friend tab's dot and the prompt follow the invitation state: a reward the count has reached and nobody took, or
// an invited player's gift once past its level; the prompt up to 19 friends and only once its pause is over.
class InviteRules : public Panels {
 public:
  static void State(int32_t friends, int32_t be_invite, int32_t gift_taken, int64_t shown_ago,
                    Array<std::pair<int32_t, int32_t>> awards = {}) {
    const auto now = static_cast<int32_t>(TimeUtils::GetServerTimeSec());
    OpcodeMap::DispatchProbuf(ToInt(M2C_GET_FRIEND_INVITE::kOpcode), Make<M2C_GET_FRIEND_INVITE>([&](auto& r) {
      r.friend_nums = friends;
      r.window_cd = 3600;
      // The age becomes a point in time: with shown_ago 3601 the window was last shown 3601
      // seconds before now, one second more than the 3600 of window_cd, so the pause is over.
      r.window_time = static_cast<int32_t>(now - shown_ago);
      r.award_list = Array<Ref<AwardList>>();
      for (const auto& [id, taken] : awards) {
        r.award_list->push_back(Make<AwardList>([&](auto& award) {
          award.award_id = id;
          award.is_get = taken;
        }));
      }
      r.be_invite_award = gift_taken;
      r.be_invite = be_invite;
      if (be_invite) r.be_invite_nick = "Mira";
    }));
  }
};

TEST_F(InviteRules, TheDotAndThePromptFollowTheInvitationState) {
  const ScopedValue version(BuilderConfig::vercode, 345235543);
  FriendModel& model = *PluginMM::friend_->model;
  struct Case {
    int32_t level, friends, be_invite, gift_taken;
    Array<std::pair<int32_t, int32_t>> awards;
    bool dot;
  };
  // The gift of an invited player waits for level 5; the second reward opens at three friends.
  for (const Case& c : {Case{5, 0, 1, 0, {}, false},
                        {6, 0, 1, 0, {}, true},
                        {6, 0, 1, 1, {}, false},
                        {8, 3, 0, 0, {{1, 1}, {2, 0}}, true},
                        {8, 2, 0, 0, {{1, 1}, {2, 0}}, false},
                        {8, 3, 0, 0, {{1, 1}, {2, 1}}, false}}) {
    // Role and state are both renewed for each case, so a dot lit by one case cannot pass for the
    // result of the next.
    Role(c.level);
    State(c.friends, c.be_invite, c.gift_taken, 0, c.awards);
    EXPECT_EQ(model.haveInviteFriendRedflag(), c.dot)
        << "level " << c.level << ", friends " << c.friends << ", invited " << c.be_invite;
  }

  struct Prompt {
    int32_t level, friends;
    int64_t shown_ago;
    bool shows;
  };
  // The first case meets every condition. The second has one friend too many, the third is one
  // second short of the pause, and the last has a level too low, though its count and pause would
  // do.
  for (const Prompt& p : {Prompt{7, 19, 3601, true}, {7, 20, 3601, false}, {7, 19, 3599, false}, {6, 0, 3601, false}}) {
    Role(p.level);
    State(p.friends, 0, 0, p.shown_ago);
    const Ref<MyPanel2> prompt = PluginMM::friend_->CheckShowInviteTip();
    EXPECT_EQ(prompt != nullptr, p.shows) << "level " << p.level << ", friends " << p.friends << ", " << p.shown_ago;
    // A prompt that did open is hidden before the next case asks for one.
    if (prompt) prompt->Hide();
  }
}

// Below level 7 the invited player's view stands even for one not invited, with no gift; one invited whose gift was
// taken sees the inviter's view from level 7.
TEST_F(InviteRules, TheInvitedViewStandsBelowLevelSevenAndGoesOnceTheGiftIsTaken) {
  Role(6);
  InviteRules::State(0, 0, 0, 0);
  MailBoxPanel::selectID = std::string(MailBoxPanel::Friedn);
  const Ref<MailBoxPanel> mailbox = ShowNew<MailBoxPanel>();
  WaitUntilShown(mailbox);
  // Looks the node up again on each call, by its path under the friend tab.
  const auto node = [&](std::string_view path) { return mailbox->FindChild(Format("content/friend/{0}", path)); };
  EXPECT_TRUE(node("state1")->IsActiveSelf());
  EXPECT_FALSE(node("state2")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(node("state1/top/info/Text")), Lang::GetString("share_tip8"));
  EXPECT_EQ(mygui_ext::GetText(node("state1/info/title")), Lang::GetString("share_tip11", 7));
  EXPECT_FALSE(node("state1/reward")->IsActiveSelf());
  EXPECT_FALSE(node("btn_get")->IsActiveSelf());

  // The level is changed on the character already in use, and before the dispatch, so that the
  // refresh the message sets off finds level 7. The checks follow without a wait: the open mailbox
  // must have switched views by the time the dispatch returns.
  PluginMM::character->model->Character->level = 7;
  InviteRules::State(0, 1, 1, 0);
  EXPECT_FALSE(node("state1")->IsActiveSelf());
  EXPECT_TRUE(node("state2")->IsActiveSelf());
}

}  // namespace dravik
