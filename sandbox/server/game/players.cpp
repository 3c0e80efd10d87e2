/*
 * Looks up players by key, among those online and those in sample files. SamplePlayers reads its
 * folder through ReadPlayer once, at the first call, and keeps the result for the process.
 * FindPlayer asks the session's server first and falls back on the samples, so an online player
 * hides a sample with the same key.
 */
#include "sandbox/server/game/players.h"

#include <algorithm>
#include <filesystem>

#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/ch_equip.h"
#include "net/records/character.h"
#include "platform/json/json.h"
#include "sandbox/content_folder.h"

namespace dravik::sandbox {
namespace {

SamplePlayer ReadPlayer(const Files::Path& path) {
  const ValueTable table = Json::Read(Files::ReadText(path)).AsTable();
  SamplePlayer player;
  Account& account = player.account;
  account.character = RecordOf<PackCharacter::Character>(table->Get("character"));
  account.heroes = RecordsOf<PackHero::HeroDetail>(table->Get("heroes"));
  // Keyed by the piece's own id, so of two pieces with one id the later in the file stays.
  for (const auto& piece : RecordsOf<PackChEquip::ChEquip>(table->Get("pieces"))) account.pieces[piece->id] = piece;
  account.lineups = RecordsOf<PackZhenRong::ZhenRongDetail>(table->Get("lineups"));
  if (const ValueList chat = table->Get("chat").AsList()) {
    for (const Value& message : *chat) player.chat.push_back(message);
  }
  return player;
}

}  // namespace

const std::vector<SamplePlayer>& SamplePlayers() {
  static const std::vector<SamplePlayer> players = [] {
    std::vector<Files::Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "accounts/players")) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A directory is listed in no specified order; sorting makes the players' order the same on
    // every run.
    std::ranges::sort(files);
    std::vector<SamplePlayer> read;
    for (const Files::Path& file : files) read.push_back(ReadPlayer(file));
    return read;
  }();
  return players;
}

const Account* FindPlayer(Session& session, std::string_view unique_key) {
  const Account* found = nullptr;
  session.ForEachPlayer([&](Session& other) {
    const Account& account = AccountOf(other);
    // The first match stays, since the walk over the sessions cannot stop early; a session without
    // a character is passed over.
    if (!found && account.character && account.character->unique_key.value_or("") == unique_key) found = &account;
  });
  if (found) return found;
  for (const SamplePlayer& player : SamplePlayers()) {
    if (player.account.character->unique_key.value_or("") == unique_key) return &player.account;
  }
  return nullptr;
}

}  // namespace dravik::sandbox
