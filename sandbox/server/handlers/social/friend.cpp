// The friend invitation: each account's count of invited friends and claimed rewards, and whether a friend invited
// it. A key names an inviter when it is the role key of a player online or of the roster; a new invitation pushes the
// state to both. The prompt waits a day between two showings.

#include "data/entity/mode.h"
#include "data/entity/role.h"
#include "features/friend/friend_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackFriend;

namespace {

constexpr int32_t kPromptCooldown = kDay;  ///< Seconds between two showings of the prompt.
constexpr std::string_view kInvitedAward = "be_invited_award";

struct Invitation : IPBData {
  RECORD(Invitation);
  FIELD(1, Required<int32_t>, friend_nums);
  FIELD(2, Required<int32_t>, window_time);
  FIELD(3, Repeated<int32_t>, claimed);
  /// Empty until a friend's key names another player.
  FIELD(4, Required<std::string>, inviter_nick);
  FIELD(5, Required<bool>, invited_award_claimed);

  static void Seed(Session& /*session*/, Invitation& state) {
    state.friend_nums = 0;
    state.window_time = 0;
    state.claimed = Repeated<int32_t>::Make();
    state.inviter_nick = "";
    state.invited_award_claimed = false;
  }
};

const Ref<entity::OneInfoBase>& InvitedAward() {
  static const Ref<entity::OneInfoBase> row =
      SampleRows<entity::OneInfoBase>("OneInfoBase").Find([](const auto& r) { return r->title == kInvitedAward; });
  return row;
}

void PushState(Session& session) {
  const Invitation& state = SubjectOf<Invitation>(session);
  session.Send(Make<M2C_GET_FRIEND_INVITE>([&](auto& r) {
    r.friend_nums = state.friend_nums;
    r.window_cd = kPromptCooldown;
    r.window_time = state.window_time;
    r.award_list = Array<Ref<AwardList>>();
    for (const auto& row : SampleRows<entity::FriendInvite>("FriendInvite")) {
      r.award_list->push_back(Make<AwardList>([&](auto& award) {
        award.award_id = row->id;
        award.is_get = state.claimed->Contains(row->id) ? 1 : 0;
      }));
    }
    r.be_invite = state.inviter_nick->empty() ? 0 : 1;
    r.be_invite_award = state.invited_award_claimed ? 1 : 0;
    if (!state.inviter_nick->empty()) r.be_invite_nick = state.inviter_nick;
  }));
}

/// Credits the [item, count] pairs.
void Credit(Session& session, const ValueList& items) {
  AccountChange change(session, AccountOf(session));
  change.AddItems(items);
  change.Send();
}

/// Counts one more friend who joined through the player's key, and pushes the player's new state.
void AddInvitedFriend(Session& inviter) {
  SubjectOf<Invitation>(inviter).friend_nums += 1;
  PushState(inviter);
}

}  // namespace

LOGIN_STEP(Invitation) { PushState(session); }

// A player invites only once, and never itself; the inviter counts one more friend.
HANDLE(C2M_SEND_INVITER_UNIQUEKEY) {
  Invitation& state = SubjectOf<Invitation>(session);
  const std::string& key = request->inviter_unique_key;
  if (!state.inviter_nick->empty() || key.empty() || key == OwnKey(session)) {
    return Refuse(session, "an invitation by no other player, or a second one");
  }
  bool found = false;
  session.ForEachPlayer([&](Session& other) {
    if (found || &other == &session || OwnKey(other) != key) return;
    found = true;
    state.inviter_nick = AccountOf(other).character->nick.value_or("");
    AddInvitedFriend(other);
  });
  if (!found) {
    const Account* sample = FindPlayer(session, key);
    if (!sample || !sample->character) return Refuse(session, "an invitation by a key that no player holds");
    state.inviter_nick = sample->character->nick.value_or("");
  }
  PushState(session);
}

HANDLE(C2M_GET_FRIEND_INVITE_AWARD) {
  Invitation& state = SubjectOf<Invitation>(session);
  const Ref<entity::FriendInvite> row =
      SampleRows<entity::FriendInvite>("FriendInvite").Find([&](const auto& r) { return r->id == request->award_id; });
  if (!row || state.claimed->Contains(row->id) || state.friend_nums < row->friend_nums) {
    return Refuse(session, Format("the invitation reward {0} with {1} friends", request->award_id, state.friend_nums));
  }
  state.claimed->push_back(row->id);
  Credit(session, row->awards);
  session.Send(Echo<M2C_GET_FRIEND_INVITE_AWARD>(request));
  PushState(session);
}

HANDLE(C2M_GET_BE_INVITE_AWARD) {
  Invitation& state = SubjectOf<Invitation>(session);
  const Ref<entity::OneInfoBase>& award = InvitedAward();
  const int32_t level = AccountOf(session).character->level.value_or(1);
  if (!award || state.inviter_nick->empty() || state.invited_award_claimed || level < award->value) {
    return Refuse(session, "the invited player's reward");
  }
  state.invited_award_claimed = true;
  Credit(session, award->values);
  PushState(session);
}

HANDLE(C2M_SHOW_WINDOW) {
  Invitation& state = SubjectOf<Invitation>(session);
  state.window_time = ServerTimeSec();
  session.Send(Make<M2C_SHOW_WINDOW>([&](auto& r) {
    r.window_cd = kPromptCooldown;
    r.window_time = state.window_time;
  }));
}

}  // namespace dravik::sandbox
