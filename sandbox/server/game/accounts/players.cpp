/*
 * Loads the roster of sample players and their guilds from JSON files, checks that their
 * references hold, and answers look-ups by key, mode and line-up. Both lists are built on the
 * first call of their accessor and then stay unchanged for the life of the program, so the
 * pointers that the look-ups return into them stay good. The guilds are checked against the
 * finished roster, so asking for a guild can load the players as well. A file that fails its check
 * throws out of that first call, and the next call starts the load again. A search for any
 * player's account tries those online before the roster.
 */
#include "sandbox/server/game/accounts/players.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/defs/common_defs.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/ch_equip.h"
#include "net/records/character.h"
#include "platform/json/json.h"
#include "sandbox/content_folder.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/gang/guilds.h"
#include "util/convert/convert_utils.h"

namespace dravik::sandbox {
namespace {

// Lies in the same folder as the players' files, so the roster's scan has to leave it out by this
// name.
constexpr std::string_view kGuilds = "guilds.json";

Files::Path RosterFolder() { return ContentFolder() / "players"; }

/// A line-up's heroes and pieces must be the player's own, or the profile and the fights would show nobody.
void CheckLineups(const OtherPlayer& player, const Files::Path& path) {
  std::set<int32_t> modes;
  for (const auto& lineup : player.account.lineups) {
    // `LineupOf` returns the first line-up whose `sort_id` is the mode, so a second one for the
    // same mode could never be reached.
    if (!modes.insert(lineup->sort_id).second)
      throw UsageError(Format("{0}: two line-ups for mode {1}", path.string(), lineup->sort_id));
    for (const auto& position : lineup->hero_info) {
      if (!FindHero(player.account, position->ch_hero_id))
        throw UsageError(Format("{0}: line-up {1} holds hero {2}, not the player's", path.string(), *lineup->id,
                                *position->ch_hero_id));
      for (const auto& piece : position->equips) {
        // Id 0 is not looked up; any other id must be among the player's own pieces.
        if (*piece->id != 0 && !player.account.pieces->Contains(*piece->id))
          throw UsageError(
              Format("{0}: line-up {1} wears piece {2}, not the player's", path.string(), *lineup->id, *piece->id));
      }
    }
  }
  // Lent heroes are stored as bare ids, so each must lead back to a hero of this account.
  for (const int32_t hero : player.lent) {
    if (!FindHero(player.account, hero))
      throw UsageError(Format("{0}: lends hero {1}, not the player's", path.string(), hero));
  }
}

OtherPlayer ReadPlayer(const Files::Path& path) {
  const ValueTable table = Json::Read(Files::ReadText(path)).AsTable();
  OtherPlayer player;
  Account& account = player.account;
  account.character = RecordOf<PackCharacter::Character>(table->Get("character"));
  account.heroes = RecordsOf<PackHero::HeroDetail>(table->Get("heroes"));
  // Pieces are kept by their own ids, which is how `CheckLineups` looks up what a line-up wears.
  for (const auto& piece : RecordsOf<PackChEquip::ChEquip>(table->Get("pieces"))) account.pieces->Set(piece->id, piece);
  account.lineups = RecordsOf<PackZhenRong::ZhenRongDetail>(table->Get("lineups"));
  player.vip = table->Get("vip").To<int32_t>();
  player.server = table->Get("server").To<int32_t>();
  player.standings = table->Get("standings").AsTable();
  for (const Value& hero : *table->Get("lent").AsList()) player.lent.push_back(hero.To<int32_t>());
  // The chat may be left out of the file, which leaves the player's list empty.
  if (const ValueList chat = table->Get("chat").AsList()) {
    for (const Value& message : *chat) player.chat.push_back(message);
  }
  if (const auto campaign = player.LineupOf(WanFaDefs::WANFA_SORT_ID_TOLLGATE)) {
    for (const auto& position : campaign->hero_info)
      player.power += FindHero(account, position->ch_hero_id)->fight_capacity.value_or(0);
  }
  CheckLineups(player, path);
  return player;
}

SampleGuild ReadGuild(const ValueTable& table) {
  SampleGuild guild;
  guild.id = table->Get("id").To<int32_t>();
  guild.name = table->Get("name").To<std::string>();
  guild.flag = table->Get("flag").To<int32_t>();
  guild.level = table->Get("level").To<int32_t>();
  guild.notice = table->Get("notice").To<std::string>();
  guild.leader = table->Get("leader").To<std::string>();
  for (const Value& member : *table->Get("members").AsList()) guild.members.push_back(member.To<std::string>());
  // Tells a key that is absent from one that is 0: without "direct" the guild takes players at
  // once, while "direct": 0 makes them apply.
  const auto number = [&](std::string_view key, int32_t fallback) {
    const Value value = table->Get(std::string(key));
    return value.IsNone() ? fallback : value.To<int32_t>();
  };
  guild.direct = number("direct", 1) == 1;
  guild.grade = number("grade", 0);
  guild.enable_jiren = number("enable_jiren", 0) == 1;
  guild.away_days = number("away_days", 0);
  return guild;
}

/// Every member is of the roster and of one guild only, and every leader is a member of the guild that it leads.
void CheckGuilds(const std::vector<SampleGuild>& guilds) {
  // Shared by all the guilds, so a key listed twice is refused whether the second is in another
  // guild or the same one. `GuildOf` stops at its first match and relies on this.
  std::set<std::string> seen;
  for (const SampleGuild& guild : guilds) {
    if (std::ranges::find(guild.members, guild.leader) == guild.members.end())
      throw UsageError(Format("guild {0}: its leader {1} is not a member", guild.name, guild.leader));
    for (const std::string& member : guild.members) {
      // This call may build the roster while the guilds are still being built. Reading the roster
      // must therefore never ask for `SampleGuilds`, which would enter its static again during its
      // own initialization.
      if (!FindOtherPlayer(member)) throw UsageError(Format("guild {0}: {1} is not of the roster", guild.name, member));
      if (!seen.insert(member).second)
        throw UsageError(Format("guild {0}: {1} is a member of another guild too", guild.name, member));
    }
  }
}

}  // namespace

// Needs a character with its unique key set. The reference points into the account, so it lives no
// longer than the player's record.
const std::string& OtherPlayer::Key() const { return *account.character->unique_key; }

Ref<PackZhenRong::ZhenRongDetail> OtherPlayer::LineupOf(int32_t mode) const {
  for (const auto& lineup : account.lineups) {
    if (lineup->sort_id == mode) return lineup;
  }
  return nullptr;
}

int32_t OtherPlayer::ScoreIn(int32_t mode) const {
  // The standings come from a JSON object, whose keys are text, so mode 7 is looked up under "7".
  const ValueTable entry = standings->Get(ToText(mode)).AsTable();
  return entry ? entry->Get("score").To<int32_t>() : 0;
}

Ref<PackWorldBoss::Heros> OtherPlayer::BoardHerosOf(int32_t mode) const {
  Ref<PackZhenRong::ZhenRongDetail> lineup = LineupOf(mode);
  // A mode without a line-up shows the campaign's heroes; if that is missing too, a null line-up
  // is passed on.
  if (!lineup) lineup = LineupOf(WanFaDefs::WANFA_SORT_ID_TOLLGATE);
  return BoardHeroesOf(account, lineup);
}

const std::vector<OtherPlayer>& OtherPlayers() {
  static const std::vector<OtherPlayer> players = [] {
    std::vector<Files::Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(RosterFolder())) {
      // Only the folder itself is scanned, not its subfolders, and files of other extensions are
      // ignored.
      if (entry.path().extension() == ".json" && entry.path().filename() != kGuilds) files.push_back(entry.path());
    }
    // A directory is listed in no promised order, so sorting keeps the roster the same from run to
    // run. Paths compare as text: "p10.json" comes before "p2.json".
    std::ranges::sort(files);
    std::vector<OtherPlayer> read;
    for (const Files::Path& file : files) read.push_back(ReadPlayer(file));
    return read;
  }();
  return players;
}

const std::vector<SampleGuild>& SampleGuilds() {
  static const std::vector<SampleGuild> guilds = [] {
    std::vector<SampleGuild> read;
    const ValueTable table = Json::Read(Files::ReadText(RosterFolder() / kGuilds)).AsTable();
    for (const Value& guild : *table->Get("guilds").AsList()) read.push_back(ReadGuild(guild.AsTable()));
    // Takes the list being built as an argument, because calling `SampleGuilds` here would enter
    // the static that is still being initialized.
    CheckGuilds(read);
    return read;
  }();
  return guilds;
}

const SampleGuild* GuildOf(std::string_view unique_key) {
  for (const SampleGuild& guild : SampleGuilds()) {
    if (std::ranges::find(guild.members, unique_key) != guild.members.end()) return &guild;
  }
  return nullptr;
}

const OtherPlayer* FindOtherPlayer(std::string_view unique_key) {
  for (const OtherPlayer& player : OtherPlayers()) {
    if (player.Key() == unique_key) return &player;
  }
  return nullptr;
}

const Account* FindPlayer(Session& session, std::string_view unique_key) {
  const Account* found = nullptr;
  // The visit cannot be stopped early, so `found` being set makes it pass over later matches.
  session.ForEachPlayer([&](Session& other) {
    const Account& account = AccountOf(other);
    if (!found && account.character && account.character->unique_key.value_or("") == unique_key) found = &account;
  });
  if (found) return found;
  const OtherPlayer* player = FindOtherPlayer(unique_key);
  return player ? &player->account : nullptr;
}

Ref<PackCharacter::CharacterAppearBase> AppearOf(const Account& player) {
  return Make<PackCharacter::CharacterAppearBase>([&](auto& r) {
    if (!player.character) return;
    ConvertUtils::CopyProbufFields(*player.character, r);
    // Set after the copy, and before the guild's part is filled in, which is given this key.
    r.uk = player.character->unique_key.value_or("");
    FillGuildAppear(r, *r.uk);
  });
}

}  // namespace dravik::sandbox
