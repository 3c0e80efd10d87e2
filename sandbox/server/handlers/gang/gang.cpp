// The guilds: the own guild, the list and cards, joining and applications, jobs, kicks and leaving, the settings,
// the commands, founding, quick joins and the recommendation. The guilds are the server's, shared by every player.
// Stand-ins of their own: a sample guild by application accepts 30 seconds after the request, but "Tidebreakers"
// refuses; a founding costs 500 diamonds and starts with two applications of guildless sample players; a player's first
// list without a guild is followed, once, by the recommendation of "Ember Court".

#include "core/components/html_utils.h"
#include "features/chat/chat_messages.h"
#include "features/gang/gang_messages.h"
#include "net/records/character.h"
#include "net/records/character_messages.h"
#include "sandbox/server/chat_log.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/gang/guilds.h"

namespace dravik::sandbox {

using namespace PackGang;

namespace {

// Guilds on one page of the unsearched list; C2B_GANG_GET_GANG_LIST both steps by it and stops
// after it.
constexpr int32_t kPageSize = 20;
// The caps on followers and deputies are tested in C2B_GANG_APPOINT_JOB before the job is given,
// so a guild with three followers is refused a fourth. The other jobs have no cap there.
constexpr int32_t kMaxFollowers = 3;
constexpr int32_t kMaxDeputies = 1;
constexpr int64_t kFoundingPrice = 500;
// In milliseconds, since it is added to ServerTimeMs(); most other times in these handlers are
// whole seconds from ServerTimeSec().
constexpr int64_t kAcceptAfterMs = 30'000;
// Both names are compared with the guild's present title, case included, so a guild that is
// renamed loses its special part.
constexpr std::string_view kRefusingGuild = "Tidebreakers";
constexpr std::string_view kRecommendedGuild = "Ember Court";
/// How long ago a recommendation became due: an hour, far more than any round trip.
constexpr int32_t kRecommendedSince = 3600;
// A guild whose arena_big_level is above this takes neither applications nor quick joins from
// players: 0, 1 or an absent level admits, 2 does not.
constexpr int32_t kPlayersArenaGrade = 1;  ///< Until the arena keeps one.
constexpr uint8_t kGuildChat = 2;
constexpr uint8_t kWorldChat = 1;
// The command types serve twice: as the request's cd_type and as the keys under which a player's
// standing keeps the free commands left.
constexpr int32_t kCmdToGuild = 1;
constexpr int32_t kCmdToWorld = 2;
// Both bounds are allowed and count UTF-16 units, at a founding and at a change of name alike.
constexpr int32_t kNameMin = 3;
constexpr int32_t kNameMax = 10;

// Each comparison adds 0 or 1. A member without a job counts as job 0.
int32_t CountJob(const Guild& guild, int32_t job) {
  int32_t count = 0;
  for (const Ref<GangMemberData>& member : guild.data->arr_member) count += member->gang_job.value_or(0) == job;
  return count;
}

// An absent record or score counts as 0, so arena 120, boss 30 and no war score give 150, and a
// newly founded guild, whose record starts empty, ranks with 0.
int32_t PrestigeOf(const GangData& data) {
  if (!data.prestige) return 0;
  return data.prestige->arena_score.value_or(0) + data.prestige->gang_boss_score.value_or(0) +
         data.prestige->gang_war_score.value_or(0);
}

/// The guild's character id follows the membership; the character's update goes before what relies on it.
void SetGangId(Session& session, int32_t gang_id) {
  // Works on the account of the session it is given, so a change to another player's guild needs
  // that player's own session, as in accepting and kicking. An id of 0 stands for no guild.
  Account& account = AccountOf(session);
  account.character->gang_id = gang_id;
  session.Send(Make<PackCharacter::M2C_CHARACTER_UPDATE_ATTRIB>([&](auto& r) {
    // The update names only the character and the guild id; the other attributes stay unset rather
    // than being sent again.
    r.ch = Make<PackCharacter::Character>([&](auto& c) {
      c.gcid = account.character->gcid;
      c.gang_id = gang_id;
    });
  }));
}

// Answers a player without a guild too, with an otherwise empty guild of id 0. The free commands
// belong to the player's standing, not to the guild, so they are filled in either case.
void SendSelfInfo(Session& session) {
  const Ref<Guild> guild = OwnGuild(session);
  const GuildStanding& standing = GuildStandingOf(session);
  session.Send(Make<B2C_GANG_GET_SELF_GANG_INFO>([&](auto& r) {
    r.gang_info = guild ? guild->data : Make<GangData>([](auto& g) { g.id = 0; });
    r.gang_cmd_free_left = standing.free_cmds->Get(kCmdToGuild);
    r.gang_world_free_left = standing.free_cmds->Get(kCmdToWorld);
    // A succession asked for in an earlier guild does not count: with 7 stored and the player now
    // in guild 9, this is false.
    r.has_apply_jiren = guild && standing.succession_guild.value_or(0) == guild->data->id;
  }));
  // Besides sending the boss, this sets the timer that tells the player of the next one, so it has
  // to go on being called for members here.
  if (guild) SendOldBossState(session, *guild);
}

// A row is made for one asker, because is_join says whether that player has an application
// standing with the guild. It can't be shared between sessions.
Ref<GangSimpleData> RowOf(Session& session, const GangData& data) {
  const std::string key = OwnKey(session);
  return Make<GangSimpleData>([&](auto& s) {
    ConvertUtils::CopyProbufFields(data, s);
    s.is_join = static_cast<uint8_t>(std::ranges::any_of(
        data.arr_join_apply, [&](const Ref<JoinApply>& apply) { return apply->unique_key == key; }));
  });
}

// Looked up by title at each call, and null when no guild bears the name. RecommendationOf accepts
// that null and leaves the guild's fields unset.
Ref<Guild> RecommendedGuild() {
  for (const Ref<Guild>& guild : ServerGuilds().guilds) {
    if (guild->data->title.value_or("") == kRecommendedGuild) return guild;
  }
  return nullptr;
}

/// A recommendation due at once, or without a guild none. The client tests its time against its own estimate of the
/// server's clock, once, as the record comes, and that estimate runs behind by up to half the round trip of its last
/// time request: a time a second back, in whole seconds, failed that test whenever the server's second had only begun,
/// and the popup never came.
Ref<B2C_GET_JOIN_GANG_SHOW> RecommendationOf(const Ref<Guild>& guild) {
  return Make<B2C_GET_JOIN_GANG_SHOW>([&](auto& r) {
    // With the server at second 10,000 the time sent is 6,400, and the interval of 0 adds no
    // further wait.
    r.show_join_time = ServerTimeSec() - kRecommendedSince;
    r.time_interval = 0;
    if (!guild) return;
    r.gang_id = guild->data->id;
    r.badge_id = guild->data->badge_id;
    r.title = guild->data->title;
    r.master_unique_key = guild->data->arr_member[0]->unique_key;
  });
}

/// The guilds by prestige, the highest first.
Array<Ref<Guild>> Ranked() {
  // Sorting works in place, so it is done on a copy; the server's own list, shared by every
  // player, keeps its order.
  Array<Ref<Guild>> ranked = ServerGuilds().guilds.Copy();
  ranked.Sort([](const Ref<Guild>& a, const Ref<Guild>& b) { return PrestigeOf(*a->data) > PrestigeOf(*b->data); });
  return ranked;
}

// Serves real applicants and the sample players of a founding alike, hence the account as its
// parameter instead of a session. A missing level or gender becomes 1.
Ref<JoinApply> ApplicationOf(const Account& player) {
  const PackCharacter::Character& c = *player.character;
  return Make<JoinApply>([&](auto& a) {
    a.unique_key = c.unique_key.value_or("");
    a.nick = c.nick;
    a.level = static_cast<uint16_t>(c.level.value_or(1));
    a.apply_time = ServerTimeSec();
    a.head_id = c.head_id;
    a.gender = static_cast<uint8_t>(c.gender.value_or(1));
    a.arena_level = 1;
    a.head_frame_id = c.head_frame_id;
    a.head_frame_id_time = c.head_frame_id_time;
    a.head_drawing_pin_id = c.head_drawing_pin_id;
    a.head_drawing_pin_id_time = c.head_drawing_pin_id_time;
  });
}

// The record is built once and the same one goes to each member online. Handlers call this after
// their change to the guild, so that members receive the new state.
void PushAttributes(Session& session, const Guild& guild) {
  const auto update = Make<B2C_GANG_UPDATE_ATTRIB>([&](auto& r) { r.gang_info = guild.data; });
  ForEachOnlineMember(session, guild, [&](Session& member) { member.Send(update); });
}

/// Takes the player in: a member's entry, the guild's count, and the character's guild.
Ref<GangMemberData> Admit(Session& session, Guild& guild, const std::string& key) {
  Account& account = AccountOf(session);
  const Ref<GangMemberData> member = NewMember(account, kJobMember);
  guild.data->arr_join_apply->RemoveIf([&](const Ref<JoinApply>& apply) { return apply->unique_key == key; });
  // Applications to other guilds go too. C2B_GANG_ACCEPT_APPLY needs an application to act on, so
  // no other guild's officer can still take in a player who has joined here.
  for (const Ref<Guild>& other : ServerGuilds().guilds) {
    other->data->arr_join_apply->RemoveIf([&](const Ref<JoinApply>& apply) { return apply->unique_key == key; });
  }
  guild.data->arr_member->push_back(member);
  // Counted afresh from the list rather than raised by one, so the two can't drift apart. Leave
  // does the same.
  guild.data->member_count = static_cast<uint16_t>(guild.data->arr_member.size());
  // Read once: NewBossState reports it with the next new boss's state and clears it.
  GuildStandingOf(session).new_join = true;
  // Sent from within Admit, so the character's new guild reaches the client before the join's
  // reply, which callers send afterwards.
  SetGangId(session, guild.data->id);
  return member;
}

/// The master's answer to an application, which comes a while after it.
void AnswerApplication(Session& session, int32_t gang_id) {
  // Half a minute has passed since the request, so everything is looked up again: the guild may
  // have ended, the player may have joined another, or the application may have been withdrawn or
  // refused. In each case nothing is sent.
  const Ref<Guild> guild = FindGuild(gang_id);
  const std::string key = OwnKey(session);
  if (!guild || GuildOfMember(key)) return;
  const bool applied = std::ranges::any_of(guild->data->arr_join_apply,
                                           [&](const Ref<JoinApply>& apply) { return apply->unique_key == key; });
  if (!applied) return;
  // Entry 0 is taken for the master, which relies on the list never being empty; a guild ends when
  // its last member leaves.
  const Ref<GangMemberData> master = guild->data->arr_member[0];
  // A master who plays answers for themself; the stand-in answers only for the roster's masters.
  if (!FindOtherPlayer(master->unique_key.value_or(""))) return;
  if (guild->data->title.value_or("") == kRefusingGuild) {
    // A refusal changes only the list of applications, and only the applicant is told.
    guild->data->arr_join_apply->RemoveIf([&](const Ref<JoinApply>& apply) { return apply->unique_key == key; });
    return session.Send(Make<B2C_GANG_REFUSE_APPLY>([&](auto& r) {
      r.applier_unique_key = key;
      r.gang_title = guild->data->title.value_or("");
      r.gang_id = gang_id;
      r.auth_unique_key = master->unique_key.value_or("");
    }));
  }
  // The player is admitted before the acceptance goes out, so the broadcast to the guild's members
  // includes the newcomer.
  const Ref<GangMemberData> member = Admit(session, *guild, key);
  const auto accepted = Make<B2C_GANG_ACCEPT_APPLY>([&](auto& r) {
    r.applier_unique_key = key;
    r.member = member;
    r.auth_unique_key = master->unique_key.value_or("");
    r.title = guild->data->title.value_or("");
  });
  ForEachOnlineMember(session, *guild, [&](Session& other) { other.Send(accepted); });
}

// Only the list and its count change here. Telling the members, setting the character's guild to 0
// and ending an empty guild are left to the caller, and a key that is not in the list changes
// nothing.
void Leave(Guild& guild, std::string_view key) {
  guild.data->arr_member->RemoveIf(
      [&](const Ref<GangMemberData>& member) { return member->unique_key.value_or("") == key; });
  guild.data->member_count = static_cast<uint16_t>(guild.data->arr_member.size());
}

// The walk over the players can't be stopped early, so the flag is kept once set and later players
// are no longer compared.
bool IsOnline(Session& session, std::string_view key) {
  bool online = false;
  session.ForEachPlayer([&](Session& other) { online = online || OwnKey(other) == key; });
  return online;
}

// Titles are compared in lower case, so "ember court" is taken while "Ember Court" exists.
// Founding and renaming both ask here before any diamonds are paid.
bool IsFreeName(std::string_view title) {
  const std::string folded = ToLower(title);
  return std::ranges::none_of(ServerGuilds().guilds, [&](const Ref<Guild>& guild) {
    return ToLower(guild->data->title.value_or("")) == folded;
  });
}

}  // namespace

HANDLE(C2B_GANG_GET_SELF_GANG_INFO) { SendSelfInfo(session); }

HANDLE(C2B_GANG_GET_GANG_LIST) {
  const std::string key = OwnKey(session);
  const auto reply = Make<B2C_GANG_GET_GANG_LIST>([&](auto& r) {
    r.page_id = request->page_id;
    r.is_show_all = request->is_show_all;
    // The total is of all guilds, also when a search below returns fewer.
    r.total_count = ServerGuilds().guilds.size();
    r.arr_gang = Repeated<GangSimpleData>::Make();
  });
  const Array<Ref<Guild>> ranked = Ranked();
  // A search ignores pages and returns every guild whose title contains the text, whatever the
  // case. An absent title becomes an empty text, which is found in every title, so all guilds are
  // listed.
  if (request->is_show_all == 1) {
    const std::string wanted = ToLower(request->title.value_or(""));
    for (const Ref<Guild>& guild : ranked) {
      if (ToLower(guild->data->title.value_or("")).find(wanted) != std::string::npos)
        reply->arr_gang->push_back(RowOf(session, *guild->data));
    }
    reply->count = static_cast<uint16_t>(reply->arr_gang.size());
  } else {
    // Page 0 and page 1 both start at the first guild. Page 3 starts at (3 - 1) * 20 = 40 and ends
    // before 60 or at the list's end; a page past the end has no rows.
    const int32_t first = (std::max<int32_t>(request->page_id, 1) - 1) * kPageSize;
    for (int32_t at = first; at < ranked.size() && at < first + kPageSize; ++at) {
      reply->arr_gang->push_back(RowOf(session, *ranked[at]->data));
    }
    // Here the count is how far the ranking has been read, not the rows of this reply: of 45
    // guilds, page 2 gives 40 and page 3 gives 45.
    reply->count = static_cast<uint16_t>(std::min<int32_t>(first + kPageSize, ranked.size()));
  }
  session.Send(reply);
  GuildStanding& standing = GuildStandingOf(session);
  // The order of the two tests matters: a member returns before the exchange, so looking at the
  // list while in a guild does not use up the one recommendation. It also follows the list's
  // reply, never precedes it.
  if (GuildOfMember(key) || std::exchange(standing.recommended, true)) return;
  if (const Ref<Guild> guild = RecommendedGuild()) session.Send(RecommendationOf(guild));
}

HANDLE(C2B_GANG_SIMPLE_INFO) {
  // An unknown guild is still answered, with the guild left unset, so the client is not kept
  // waiting.
  const Ref<Guild> guild = FindGuild(request->gang_id);
  session.Send(Make<B2C_GANG_SIMPLE_INFO>([&](auto& r) {
    if (guild) r.gang = guild->data;
  }));
}

HANDLE(C2B_GANG_JOIN_APPLY) {
  const std::string key = OwnKey(session);
  const Ref<Guild> guild = FindGuild(request->gang_id);
  if (!guild) return Refuse(session, ErrorRow::NoSuchGuild, Format("a join of guild {0}", request->gang_id));
  if (GuildOfMember(key)) return Refuse(session, ErrorRow::AlreadyInAGuild, "a join while in a guild");
  const bool direct = guild->data->is_direct_join == 1;
  // Built as a success first; the branches below only correct or complete it.
  const auto reply = Make<B2C_GANG_JOIN_APPLY>([&](auto& r) {
    r.gang_id = guild->data->id;
    r.is_direct_join = static_cast<uint8_t>(direct);
    r.is_success = 1;
    r.unique_key = key;
    r.title = guild->data->title.value_or("");
    r.arena_big_level = guild->data->arena_big_level;
  });
  // A guild that asks for a higher grade is answered with is_success 0 instead of a refusal, and
  // no application is stored.
  if (guild->data->arena_big_level.value_or(0) > kPlayersArenaGrade) {
    reply->is_success = 0;
    return session.Send(reply);
  }
  if (direct) {
    // Admission comes first because the reply carries the new member's entry; the guild's new
    // state goes to the members last.
    reply->member = Admit(session, *guild, key);
    session.Send(reply);
    return PushAttributes(session, *guild);
  }
  // An application made again is not stored twice and keeps its first time, yet it is answered
  // like the first one.
  if (!MemberOf(*guild, key) && std::ranges::none_of(guild->data->arr_join_apply, [&](const Ref<JoinApply>& apply) {
    return apply->unique_key == key;
  })) {
    guild->data->arr_join_apply->push_back(ApplicationOf(AccountOf(session)));
  }
  session.Send(reply);
  // The officers online see the application come in.
  PushAttributes(session, *guild);
  // The timer keeps the guild's id and not the guild itself, so a guild that ended in the meantime
  // is simply not found when the answer falls due. The id in the timer's name keeps applications
  // to different guilds apart.
  const int32_t gang_id = guild->data->id;
  session.At(Format("guild-answer-{0}", gang_id), ServerTimeMs() + kAcceptAfterMs,
             [gang_id](Session& player) { AnswerApplication(player, gang_id); });
}

HANDLE(C2B_GANG_DELETE_JOIN_APPLY) {
  const std::string key = OwnKey(session);
  const Ref<Guild> guild = FindGuild(request->gang_id);
  if (!guild) return Refuse(session, ErrorRow::NoSuchGuild, Format("a withdrawal from guild {0}", request->gang_id));
  // Withdrawing an application that does not exist is answered the same way. The answer's timer is
  // left running, since AnswerApplication does nothing once it finds no application.
  guild->data->arr_join_apply->RemoveIf([&](const Ref<JoinApply>& apply) { return apply->unique_key == key; });
  session.Send(Make<B2C_GANG_DELETE_JOIN_APPLY>([&](auto& r) {
    r.gang_id = guild->data->id;
    r.applier_unique_key = key;
    r.is_direct_join = guild->data->is_direct_join.value_or(0);
  }));
  PushAttributes(session, *guild);
}

HANDLE(C2B_GANG_ACCEPT_APPLY) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "an acceptance", {.lowest_job = kJobFollower});
  if (!guild) return;
  const Ref<JoinApply> apply = guild->data->arr_join_apply->Find(
      [&](const Ref<JoinApply>& each) { return *each->unique_key == *request->applier_unique_key; });
  // The applicant may be offline or one of the sample players, so the account is looked up by key
  // and not through a session. Without both an application and an account nothing is changed.
  const Account* applicant = FindPlayer(session, *request->applier_unique_key);
  if (!apply || !applicant) return Refuse(session, ErrorRow::NotInTheGuild, "an acceptance of no application");
  guild->data->arr_join_apply->Remove(apply);
  const Ref<GangMemberData> member = NewMember(*applicant, kJobMember);
  // Set by hand, because the entry is made from an account, and the one accepted need not be
  // playing now.
  member->is_online = static_cast<uint8_t>(IsOnline(session, *request->applier_unique_key));
  guild->data->arr_member->push_back(member);
  guild->data->member_count = static_cast<uint16_t>(guild->data->arr_member.size());
  const auto accepted = Make<B2C_GANG_ACCEPT_APPLY>([&](auto& r) {
    r.applier_unique_key = request->applier_unique_key;
    r.member = member;
    r.auth_unique_key = OwnKey(session);
    r.title = guild->data->title.value_or("");
  });
  ForEachOnlineMember(session, *guild, [&](Session& other) { other.Send(accepted); });
  // Only an applicant who is online has a session to update. The id is set through that session,
  // as the officer's own would change the officer's character.
  session.ForEachPlayer([&](Session& other) {
    if (OwnKey(other) != request->applier_unique_key) return;
    GuildStandingOf(other).new_join = true;
    SetGangId(other, guild->data->id);
  });
  PushAttributes(session, *guild);
}

HANDLE(C2B_GANG_REFUSE_APPLY) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "a refusal", {.lowest_job = kJobFollower});
  if (!guild) return;
  guild->data->arr_join_apply->RemoveIf(
      [&](const Ref<JoinApply>& apply) { return *apply->unique_key == *request->applier_unique_key; });
  const auto refused = Make<B2C_GANG_REFUSE_APPLY>([&](auto& r) {
    r.applier_unique_key = request->applier_unique_key;
    r.gang_title = guild->data->title.value_or("");
    r.gang_id = guild->data->id;
    r.auth_unique_key = OwnKey(session);
  });
  // The refusal itself goes to the officer who gave it and to the applicant if online; the rest of
  // the guild learns of it from the shorter list pushed below.
  session.ForEachPlayer([&](Session& other) {
    if (&other == &session || OwnKey(other) == request->applier_unique_key) other.Send(refused);
  });
  PushAttributes(session, *guild);
}

HANDLE(C2B_GANG_APPLY_DENY_ALL) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "a refusal of all", {.lowest_job = kJobFollower});
  if (!guild) return;
  // A fresh empty list takes the old one's place, so the push below carries no applications at
  // all.
  guild->data->arr_join_apply = Repeated<JoinApply>::Make();
  session.Send(Make<B2C_GANG_APPLY_DENY_ALL>([&](auto& r) { r.auth_unique_key = OwnKey(session); }));
  // The other officers online see the applications go.
  PushAttributes(session, *guild);
}

HANDLE(C2B_GANG_APPOINT_JOB) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, Format("job {0}", request->gang_job), {.lowest_job = kJobMaster});
  if (!guild) return;
  // Needs the member to be in the master's own guild and the job to lie between member and master,
  // before it is narrowed to eight bits.
  const Ref<GangMemberData> member = MemberOf(*guild, *request->member_unique_key);
  if (!member || request->gang_job < kJobMember || request->gang_job > kJobMaster)
    return Refuse(session, ErrorRow::NotInTheGuild, "a job for no member");
  const int32_t job = request->gang_job;
  if ((job == kJobFollower && CountJob(*guild, job) >= kMaxFollowers) ||
      (job == kJobDeputy && CountJob(*guild, job) >= kMaxDeputies))
    return Refuse(session, ErrorRow::GuildJobFull, Format("a job {0} more", job));
  // The master's entry and nick are taken before any job changes, since the announcement names the
  // old leader.
  const Ref<GangMemberData> self = MemberOf(*guild, OwnKey(session));
  const std::string old_master = self->nick.value_or("");
  member->gang_job = static_cast<uint8_t>(job);
  auto changed = Array{member};
  // Handing over the guild is one step: the old master becomes a plain member, the guild's record
  // of its master follows, and both entries go into the update. Any other job changes a single
  // entry.
  if (job == kJobMaster) {
    self->gang_job = static_cast<uint8_t>(kJobMember);
    guild->data->master_cid = member->id;
    guild->data->master_nick = member->nick;
    changed.push_back(self);
  }
  const auto appointed = Make<B2C_GANG_APPOINT_JOB>([&](auto& r) {
    r.gang_job = job;
    r.member_unique_key = request->member_unique_key;
    r.oldleader_nick = old_master;
    r.is_up = 1;
  });
  const auto update = Make<B2C_GANG_MEMBER_UPDATE_ATTRIB>([&](auto& r) { r.gang_member = changed; });
  ForEachOnlineMember(session, *guild, [&](Session& other) {
    other.Send(appointed);
    other.Send(update);
  });
}

HANDLE(C2B_GANG_KICKOUT_MEMBER) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "a kick", {.lowest_job = kJobFollower});
  if (!guild) return;
  // The kicker's job is the limit for the test below: a follower may remove a plain member, but
  // not another follower.
  const int32_t own_job = JobOf(*guild, OwnKey(session));
  const Ref<GangMemberData> member = MemberOf(*guild, *request->member_unique_key);
  if (!member) return Refuse(session, ErrorRow::NotInTheGuild, "a kick of no member");
  // No one removes a member of the same job or higher, the master least of all.
  if (member->gang_job.value_or(0) >= own_job)
    return Refuse(session, ErrorRow::GuildJobTooLow, "a kick of a higher job");
  const auto kicked = Make<B2C_GANG_KICKOUT_MEMBER>([&](auto& r) {
    r.leader_unique_key = OwnKey(session);
    r.member_unique_key = request->member_unique_key;
    r.leader_nick = AccountOf(session).character->nick.value_or("");
    r.title = guild->data->title.value_or("");
  });
  // Told before the removal, while the kicked player still counts among the members and so hears
  // of it too.
  ForEachOnlineMember(session, *guild, [&](Session& other) { other.Send(kicked); });
  Leave(*guild, *request->member_unique_key);
  // The kicked player's own session clears the guild id, after the announcement. If the player is
  // offline, no session matches and nothing is sent.
  session.ForEachPlayer([&](Session& other) {
    if (OwnKey(other) == request->member_unique_key) SetGangId(other, 0);
  });
}

HANDLE(C2B_GANG_MEMBER_LEAVE) {
  const std::string key = OwnKey(session);
  const Ref<Guild> guild = GuildOfMember(key);
  if (!guild) return Refuse(session, ErrorRow::NotInTheGuild, "a leaving");
  // A master with others in the guild is refused and must first give the job away; alone, the
  // master may go.
  if (JobOf(*guild, key) == kJobMaster && guild->data->arr_member.size() > 1)
    return Refuse(session, ErrorRow::MasterCannotLeave, "a master's leaving");
  const auto left = Make<B2C_GANG_MEMBER_LEAVE>([&](auto& r) {
    r.member_unique_key = key;
    r.nick = AccountOf(session).character->nick.value_or("");
  });
  // The announcement goes out before the removal, so the one leaving receives it as well.
  ForEachOnlineMember(session, *guild, [&](Session& other) { other.Send(left); });
  // An emptied guild is dropped from the server's list right after this. Were it kept, the code
  // that reads entry 0 as the master would have no entry to read.
  Leave(*guild, key);
  // A master who leaves alone ends the guild.
  if (guild->data->arr_member.empty()) ServerGuilds().guilds->Remove(guild);
  SetGangId(session, 0);
}

/// Applies one setting; false for a value that the setting cannot take.
static bool ApplySetting(GangData& data, int32_t type, const std::string& value) {
  // If the conversion gives the -1 passed here, types 2, 3 and 4 all report false, since they want
  // a number above 0, exactly 0 or 1, and at least 0.
  const int32_t number = ConvertUtils::ToInt(value, -1);
  // The field is written before the value is judged, so false can come back with the data already
  // changed. Texts are accepted as they are; an unknown type changes nothing.
  switch (type) {
    case 1: data.notice = value; return true;
    case 2: data.badge_id = number; return number > 0;
    case 3: data.is_direct_join = static_cast<uint8_t>(number == 1); return number == 0 || number == 1;
    case 4: data.arena_big_level = static_cast<uint16_t>(number); return number >= 0;
    case 5: data.title = value; return true;
    case 6: data.language_id = value; return true;
    default: return false;
  }
}

HANDLE(C2B_GANG_MODIFY_DATA) {
  const Ref<Guild> guild =
      OwnGuildOrRefuse(session, Format("setting {0}", request->changetype), {.lowest_job = kJobDeputy});
  if (!guild) return;
  // The setting is tried on a throwaway record first, because ApplySetting writes even what it
  // rejects. The guild's own data is touched only once the value has passed.
  GangData trial;
  if (!ApplySetting(trial, request->changetype, request->changevalue))
    return Refuse(session, Format("setting {0} to {1}", request->changetype, request->changevalue));
  ApplySetting(*guild->data, request->changetype, request->changevalue);
  PushAttributes(session, *guild);
  session.Send(Echo<B2C_GANG_MODIFY_DATA>(request));
}

HANDLE(C2B_GANG_SET_DATA) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "the settings", {.lowest_job = kJobDeputy});
  if (!guild) return;
  // The whole list is priced before any of it is applied. Only a badge or name that differs from
  // the present one costs: both new come to 100 + 200 = 300 diamonds, and a list that repeats the
  // old ones costs nothing.
  Price price;
  for (const Ref<GangSetData>& set : request->set_list) {
    if (set->changetype == 2 && ConvertUtils::ToInt(*set->changevalue, 0) != guild->data->badge_id.value_or(0))
      price.diamonds += 100;
    if (set->changetype == 5 && *set->changevalue != guild->data->title.value_or("")) {
      if (Utf16Length(*set->changevalue) < kNameMin || Utf16Length(*set->changevalue) > kNameMax)
        return Refuse(session, ErrorRow::GuildNameLength, "a new name's length");
      if (!IsFreeName(*set->changevalue)) return Refuse(session, ErrorRow::GuildNameTaken, "a taken name");
      price.diamonds += 200;
    }
  }
  // Payment stands between the checks and the changes, so a player with too few diamonds leaves
  // every setting as it was.
  AccountChange change(session, AccountOf(session));
  if (!Pay(change, price)) return Refuse(session, ErrorRow::TooFewDiamonds, "the settings' price");
  for (const Ref<GangSetData>& set : request->set_list) ApplySetting(*guild->data, set->changetype, set->changevalue);
  change.Send();
  PushAttributes(session, *guild);
  session.Send<B2C_GANG_SET_DATA>();
}

HANDLE(C2B_GANG_JIREN_APPLY) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "a succession");
  if (!guild) return;
  if (guild->data->enable_jiren != 1) return Refuse(session, ErrorRow::NotInTheGuild, "a succession not allowed");
  // The application stands, and one made again keeps its time; what follows once it falls due is the server's rule.
  GuildStanding& standing = GuildStandingOf(session);
  // Asking again in the same guild skips this and returns the first due time. An application left
  // over from another guild is replaced and gets a full day from now.
  if (standing.succession_guild.value_or(0) != guild->data->id) {
    standing.succession_guild = guild->data->id;
    standing.succession_due = ServerTimeSec() + kDay;
  }
  session.Send(Make<B2C_GANG_JIREN_APPLY>([&](auto& r) {
    r.oldleader_nick = guild->data->master_nick.value_or("");
    r.auth_unique_key = OwnKey(session);
    r.expire_time = standing.succession_due.value_or(0);
  }));
}

HANDLE(C2B_GANG_CMD) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "a command", {.lowest_job = kJobDeputy});
  if (!guild) return;
  GuildStanding& standing = GuildStandingOf(session);
  const int32_t type = request->cd_type;
  // Each type has its own count in the player's standing, so using up the guild's commands leaves
  // those to the world untouched.
  const int32_t left = standing.free_cmds->Get(type);
  if (left < 1) return Refuse(session, ErrorRow::NoFreeCommandLeft, Format("a command of type {0}", type));
  // Spent only after the last test that can refuse, so a refused command costs nothing.
  standing.free_cmds->Set(type, left - 1);
  session.Send(Echo<B2C_GANG_CMD>(request));
  session.Send(Make<B2C_GANG_CMD_FREE_LEFT>([&](auto& r) {
    r.free_left = left - 1;
    r.cd_type = request->cd_type;
  }));
  const Account& account = AccountOf(session);
  // What both channels share is filled once; the channel and the text follow below, where the two
  // ways part.
  const auto post = Make<PackChat::B2C_CHAT>([&](auto& c) {
    c.chat_timestamp = ServerTimeSec();
    c.langid_type = 0;
    c.sender = Make<PackChat::CHAT_PERSON>([&](auto& p) {
      p.gcid = account.character->gcid;
      p.unique_key = account.character->unique_key.value_or("");
      p.nick = account.character->nick.value_or("");
      p.level = account.character->level.value_or(1);
      p.gender = static_cast<uint8_t>(account.character->gender.value_or(1));
      p.head_id = account.character->head_id.value_or(0);
      p.is_gm = false;
    });
  });
  // The world's readers are not members, so a link with the guild's title and id is added to the
  // text; guild 7 gives "gang_apply_cmd&gang_id=7". The guild's own post goes without it and is
  // kept under the guild's id.
  if (type == kCmdToWorld) {
    post->chat_type = kWorldChat;
    post->chat_content = *request->chat_content + " " +
                         HtmlUtils::MakeLinkAndColor(Format("gang_apply_cmd&gang_id={0}", guild->data->id),
                                                     guild->data->title.value_or(""), "");
    KeepChat(post);
    return session.ForEachPlayer([&](Session& other) { other.Send(post); });
  }
  post->chat_type = kGuildChat;
  post->chat_content = request->chat_content;
  KeepChat(post, guild->data->id);
  ForEachOnlineMember(session, *guild, [&](Session& other) { other.Send(post); });
}

HANDLE(C2B_GANG_QUICK_JOIN) {
  const std::string key = OwnKey(session);
  if (GuildOfMember(key)) return Refuse(session, ErrorRow::AlreadyInAGuild, "a quick join");
  // Takes the first fit from the ranking, so the player lands in the guild of highest prestige
  // that admits directly and asks for no higher grade.
  for (const Ref<Guild>& guild : Ranked()) {
    if (guild->data->is_direct_join != 1 || guild->data->arena_big_level.value_or(0) > kPlayersArenaGrade) continue;
    Admit(session, *guild, key);
    session.Send(Make<B2C_GANG_QUICK_JOIN>([&](auto& r) { r.gang_id = guild->data->id; }));
    return PushAttributes(session, *guild);
  }
  // Reached only when the loop found no guild, as a join returns from inside it.
  Refuse(session, ErrorRow::NoSuchGuild, "a quick join with no open guild");
}

HANDLE(C2M_GANG_CREATE) {
  const std::string key = OwnKey(session);
  const int32_t length = Utf16Length(*request->title);
  // Every reason to refuse is tested before the payment, so a failed founding takes no diamonds.
  if (GuildOfMember(key)) return Refuse(session, ErrorRow::AlreadyInAGuild, "a founding in a guild");
  if (length < kNameMin || length > kNameMax) return Refuse(session, ErrorRow::GuildNameLength, "a founding's name");
  if (!IsFreeName(*request->title)) return Refuse(session, ErrorRow::GuildNameTaken, "a founding's name");
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  if (!Pay(change, {.diamonds = kFoundingPrice})) return Refuse(session, ErrorRow::TooFewDiamonds, "a founding");
  Guilds& guilds = ServerGuilds();
  const auto data = Make<GangData>([&](auto& r) {
    // The id is drawn only after the payment, so refused foundings use none up. The unique key
    // derives from it: id 12 becomes "guild-12".
    r.id = NextOf(guilds.next_id);
    r.unique_key = Format("guild-{0}", *r.id);
    r.badge_id = request->badge_id;
    r.title = request->title;
    r.arena_big_level = request->arena_big_level.value_or(0);
    r.is_direct_join = request->is_direct_join;
    r.notice = "";
    r.jf = 0;
    r.enable_jiren = 0;
    r.member_max = 30;
    r.arr_member = Repeated<GangMemberData>::Make();
    r.arr_join_apply = Repeated<JoinApply>::Make();
    r.gang_boos_star = 1;
    r.language_id = request->language_id;
    r.prestige = Make<GangPrestige>([](auto&) {});
  });
  const Ref<GangMemberData> master = NewMember(account, kJobMaster);
  // The founder has to be the first entry, since AnswerApplication and RecommendationOf read entry
  // 0 as the master.
  data->arr_member->push_back(master);
  data->master_cid = master->id;
  data->master_nick = master->nick;
  data->member_count = 1;
  int32_t applications = 0;
  for (const OtherPlayer& player : OtherPlayers()) {
    // Passes over sample players who have a guild and, after two applications, everyone left; with
    // fewer guildless players the guild starts with fewer.
    if (applications == 2 || GuildOfMember(player.Key())) continue;
    data->arr_join_apply->push_back(ApplicationOf(player.account));
    ++applications;
  }
  const auto guild = Make<Guild>([&](auto& r) {
    r.data = data;
    r.new_kills = 0;
  });
  // The guild joins the shared list only once its master, count and applications are in place.
  guilds.guilds->push_back(guild);
  // The client hears in this order: the diamonds paid, the character's new guild, then the
  // founding, so it already knows its guild when the last one arrives.
  change.Send();
  SetGangId(session, data->id);
  session.Send(Make<B2C_GANG_CREATE>([&](auto& r) { r.gang_id = data->id; }));
}

// The free commands start again each day, and a member's client hears the new counts.
ON_NEW_DAY(GuildCommands) {
  GuildStanding& standing = GuildStandingOf(session);
  // The counts are renewed for every player, so one who joins later in the day has them too; only
  // the message is kept to members.
  const bool member = OwnGuild(session) != nullptr;
  for (const int32_t type : {kCmdToGuild, kCmdToWorld}) {
    standing.free_cmds->Set(type, kFreeGuildCommands);
    if (!member) continue;
    session.Send(Make<B2C_GANG_CMD_FREE_LEFT>([&](auto& r) {
      r.free_left = kFreeGuildCommands;
      r.cd_type = static_cast<uint8_t>(type);
    }));
  }
}

// The hub asks once the last recommendation is due and its interval has passed, so the answer is due at once too.
HANDLE(C2M_GET_JOIN_GANG_SHOW) { session.Send(RecommendationOf(OwnGuild(session) ? nullptr : RecommendedGuild())); }

}  // namespace dravik::sandbox
