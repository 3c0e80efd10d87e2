/*
 * Builds the server's shared guild list from the sample guilds and answers who belongs to which
 * guild. Membership is held in one place, the member rows of each guild's data, so a question of
 * guild, job or appearance is settled by scanning those rows for a player's unique key. The
 * lookups hand out references to the shared records, so a change made through one is seen by every
 * player. OwnGuildOrRefuse joins the lookup, the job check and the refusal for a request, and
 * ForEachOnlineMember matches the connected accounts against the same rows for a push.
 */
#include "sandbox/server/gang/guilds.h"

#include "data/defs/social_defs.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/chat/chat_messages.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_messages.h"
#include "net/records/character.h"
#include "sandbox/server/chat_log.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_GUILDS_RECORDS);

namespace dravik::sandbox {

using namespace PackGang;

namespace {

constexpr uint16_t kMemberMax = 30;
// Founded guilds count up from here through `next_id`, while sample guilds keep their own ids. The
// two ranges must not meet, since FindGuild returns the first guild with an id.
constexpr int32_t kFirstFoundedId = 7101;

// Needs `character` to be set, which is why ForEachOnlineMember tests it first. An absent key
// becomes the empty string, which GuildOfMember answers with no guild.
std::string KeyOf(const Account& player) { return player.character->unique_key.value_or(""); }

Ref<Guild> SeedGuild(const SampleGuild& sample) {
  const auto data = Make<GangData>([&](auto& r) {
    r.id = sample.id;
    r.unique_key = Format("guild-{0}", sample.id);
    r.badge_id = sample.flag;
    r.title = sample.name;
    r.arena_big_level = static_cast<uint16_t>(sample.grade);
    r.is_direct_join = static_cast<uint8_t>(sample.direct ? 1 : 0);
    r.notice = sample.notice;
    // The scores scale with the sample's level: level 5 gives 500 here, and 1500, 600 and 400 in
    // the prestige below.
    r.jf = sample.level * 100;
    r.enable_jiren = static_cast<uint8_t>(sample.enable_jiren ? 1 : 0);
    r.member_max = kMemberMax;
    r.arr_join_apply = Repeated<JoinApply>::Make();
    r.arr_member = Repeated<GangMemberData>::Make();
    r.gang_boos_star = 2;
    r.language_id = "en";
    r.prestige = Make<GangPrestige>([&](auto& p) {
      p.arena_score = sample.level * 300;
      p.gang_boss_score = sample.level * 120;
      p.gang_war_score = sample.level * 80;
    });
  });
  for (const std::string& key : sample.members) {
    // A sample's member keys must all name players of the roster, since the entry is used at once.
    const OtherPlayer* player = FindOtherPlayer(key);
    const Ref<GangMemberData> member = NewMember(player->account, key == sample.leader ? kJobMaster : kJobMember);
    // NewMember writes an entry as online, so a seeded one is turned offline here and given a
    // logout time: an hour ago for a plain member, `away_days` days ago for the leader.
    member->is_online = 0;
    const int32_t away = key == sample.leader ? sample.away_days * kDay : 3600;
    member->logout_time = ServerTimeSec() - away;
    // Without this table among the player's standings, the score stays at the 0 that NewMember
    // set.
    if (const Value arena = player->standings->Get("18"); arena.IsTable()) {
      member->arena_score = arena.AsTable()->Get("score").To<int32_t>();
    }
    data->arr_member->push_back(member);
    if (key == sample.leader) {
      // The guild's data repeats the leader's id and nick beside the member row, so a change of
      // leader has to update both, along with the jobs.
      data->master_cid = member->id;
      data->master_nick = member->nick;
    }
  }
  // Taken from the finished list. It is a stored copy, so code that adds or removes a member must
  // set it again.
  data->member_count = static_cast<uint16_t>(data->arr_member.size());
  return Make<Guild>([&](auto& r) {
    r.data = data;
    r.new_kills = 0;
  });
}

}  // namespace

void GuildStanding::Seed(Session& /*session*/, GuildStanding& standing) {
  // `Ensure` creates the table that the second `Set` then writes to; both types start with the
  // same allowance.
  standing.free_cmds.Ensure().Set(1, kFreeGuildCommands);
  standing.free_cmds->Set(2, kFreeGuildCommands);
  standing.recommended = false;
  standing.new_join = false;
  standing.old_boss_times = 3;  // A period's challenges of the old boss.
  standing.fighting = 0;
  standing.evaluate = 0;
}

void Guilds::Seed(Guilds& guilds) {
  guilds.guilds = Repeated<Guild>::Make();
  for (const SampleGuild& sample : SampleGuilds()) guilds.guilds->push_back(SeedGuild(sample));
  guilds.next_id = kFirstFoundedId;
}

Ref<Guild> FindGuild(int32_t id) {
  for (const Ref<Guild>& guild : ServerGuilds().guilds) {
    if (guild->data->id == id) return guild;
  }
  return nullptr;
}

Ref<Guild> GuildOfMember(std::string_view unique_key) {
  // Stops a player without a key from matching a member row whose key is empty too. Past this, the
  // first guild in list order wins, so a key belongs in one guild at most.
  if (unique_key.empty()) return nullptr;
  for (const Ref<Guild>& guild : ServerGuilds().guilds) {
    if (MemberOf(*guild, unique_key)) return guild;
  }
  return nullptr;
}

Ref<GangMemberData> MemberOf(const Guild& guild, std::string_view unique_key) {
  for (const Ref<GangMemberData>& member : guild.data->arr_member) {
    if (member->unique_key && *member->unique_key == unique_key) return member;
  }
  return nullptr;
}

Ref<GangMemberData> NewMember(const Account& player, int32_t job) {
  const PackCharacter::Character& character = *player.character;
  return Make<GangMemberData>([&](auto& m) {
    m.id = static_cast<int32_t>(character.gcid);
    m.nick = character.nick;
    m.gender = static_cast<uint8_t>(character.gender.value_or(1));
    m.head_id = character.head_id;
    m.gang_job = static_cast<uint8_t>(job);
    m.is_online = 1;
    m.unique_key = KeyOf(player);
    m.arena_level = 1;
    m.level = static_cast<uint16_t>(character.level.value_or(1));
    m.arena_score = 0;
    m.appear = ConvertUtils::CopyProbufFieldsAs<PackCharacter::CharacterAppearBase>(player.character);
  });
}

int32_t JobOf(const Guild& guild, std::string_view unique_key) {
  const Ref<GangMemberData> member = MemberOf(guild, unique_key);
  // The 0 for an outsider or an unset job lies below kJobMember, so it fails even the lowest
  // requirement of GuildRefusalOf.
  return member ? member->gang_job.value_or(0) : 0;
}

Ref<Guild> OwnGuild(Session& session) { return GuildOfMember(OwnKey(session)); }

Optional<ErrorRow> GuildRefusalOf(Session& session, const Ref<Guild>& guild, int32_t lowest_job) {
  // Must come before the job check, which dereferences the guild. With `lowest_job` 2, a member of
  // job 1 gets GuildJobTooLow, while jobs 2 to 4 pass.
  if (!guild) return ErrorRow::NotInTheGuild;
  if (JobOf(*guild, OwnKey(session)) < lowest_job) return ErrorRow::GuildJobTooLow;
  return std::nullopt;
}

Ref<Guild> OwnGuildOrRefuse(Session& session, std::string_view what, GuildNeeds needs) {
  const Ref<Guild> guild = OwnGuild(session);
  const Optional<ErrorRow> row = GuildRefusalOf(session, guild, needs.lowest_job);
  if (!row) return guild;
  if (needs.answered) {
    Refuse(session, *row, what);
  } else {
    Refuse(session, what);
  }
  return nullptr;
}

void FillGuildAppear(PackCharacter::CharacterAppearBase& appear, std::string_view unique_key) {
  const Ref<Guild> guild = GuildOfMember(unique_key);
  if (!guild) {
    appear.gang_id = 0;
    appear.gang_uk = "";
    return;
  }
  appear.gang_id = guild->data->id;
  appear.gang_title = guild->data->title;
  appear.gang_badge_id = guild->data->badge_id;
  appear.gang_uk = guild->data->unique_key;
  // MemberOf cannot come back null here, because the guild was found by this very key.
  appear.gang_job = MemberOf(*guild, unique_key)->gang_job;
}

void ForEachOnlineMember(Session& session, const Guild& guild, const std::function<void(Session&)>& action) {
  session.ForEachPlayer([&](Session& other) {
    const Account& account = AccountOf(other);
    if (account.character && MemberOf(guild, KeyOf(account))) action(other);
  });
}

void PostGuildRanking(Session& session, const Guild& guild, std::string values, int32_t langid_type) {
  const auto post = Make<PackChat::B2C_CHAT>([&](auto& c) {
    c.chat_content = "";
    c.chat_type = static_cast<uint8_t>(ChatDefs::CHAT_TYPE_GANG);
    c.langparams = std::move(values);
    c.langid_type = langid_type;
    c.chat_timestamp = ServerTimeSec();
    c.sender = Make<PackChat::CHAT_PERSON>([](auto& p) { p.is_gm = true; });
  });
  // Kept with the guild's chat, so that a member who comes later finds it there.
  KeepChat(post, guild.data->id);
  // Each member is sent the same record that the chat log was given, so it should not be altered
  // per member.
  ForEachOnlineMember(session, guild, [&](Session& member) { member.Send(post); });
}

}  // namespace dravik::sandbox
