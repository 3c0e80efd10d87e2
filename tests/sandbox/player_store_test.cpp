/*
 * Checks that the player database keeps what is saved, sets aside a file it cannot use, and
 * upgrades an older one in place. Most tests first leave a file at a path from FreshPath, then
 * open a PlayerStore on it and look at the rows, the warnings and the files beside it. A Warnings
 * object must exist before the store is opened, because the opening is what logs. Some tests go to
 * SQLite directly to prepare or read what the store itself does not offer.
 */
#include "sandbox/server/game/accounts/player_store.h"

#include <sqlite3.h>

#include "base/system/files.h"
#include "tests/support/test.h"

namespace dravik::sandbox {
namespace {

/// The warnings logged while it lives.
class Warnings {
 public:
  Warnings()
      : _hook(HostLog::AddHook([this](LogLevel level, std::string_view text) {
          // Other levels are dropped, so a test can count the warnings exactly.
          if (level == LogLevel::kWarning) _lines.emplace_back(text);
        })) {}
  // The hook holds a pointer to this object, so it must be gone before the object is.
  ~Warnings() { HostLog::RemoveHook(_hook); }
  // A copy would remove the same hook a second time, while the hook went on writing to the first
  // object.
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;

  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  // Declared before _hook, so that the list exists by the time the hook is added and can be
  // called.
  std::vector<std::string> _lines;
  int _hook;
};

// Empties the folder first, so that no database or set-aside file of an earlier run is counted.
// The database itself is not created.
Files::Path FreshPath(std::string_view name) {
  const Files::Path folder = TestFolder() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder / "players.db";
}

/// The files beside the database whose names start with its own and `suffix`.
std::vector<Files::Path> FilesBeside(const Files::Path& path, std::string_view suffix) {
  std::vector<Files::Path> found;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    if (entry.path().filename().string().starts_with(path.filename().string() + std::string(suffix))) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Returns void because the ASSERT macros leave the function with a plain return.
void SetVersion(const Files::Path& path, int version) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, Format("PRAGMA user_version = {0};", version).c_str(), nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

TEST(PlayerStore, KeepsEachPlayersSubjectsApartAndTheLastSaveOfEach) {
  const Files::Path path = FreshPath("kept");
  {
    // This store is closed at the end of the block, so the checks below read what reached the
    // disk.
    PlayerStore store(path);
    EXPECT_TRUE(store.Load(7).empty());
    const PlayerStore::Row first[] = {
        {7, "sandbox::Account", {1, 2, 3}}, {7, "sandbox::Store", {}}, {8, "sandbox::Account", {9}}};
    store.Save(first);
    // Names the account alone: the save must replace that row and leave the player's
    // "sandbox::Store" as it was.
    const PlayerStore::Row second[] = {{7, "sandbox::Account", {4}}};
    store.Save(second);
  }
  PlayerStore again(path);
  const auto player = again.Load(7);
  ASSERT_EQ(player.size(), 2);
  EXPECT_EQ(player.at("sandbox::Account"), Bytes{4});
  // A subject saved with no bytes is still a row, which the size of 2 above counts.
  EXPECT_EQ(player.at("sandbox::Store"), Bytes{});
  EXPECT_EQ(again.Load(8).at("sandbox::Account"), Bytes{9});
  // Counts the saves that had a row for the player, not the rows: player 7 had two rows in the
  // first save and one in the second, which makes 2.
  EXPECT_EQ(again.Saves(7), 2);
  EXPECT_EQ(again.Saves(8), 1);
  EXPECT_EQ(again.Saves(9), 0);
  EXPECT_TRUE(FilesBeside(path, ".set-aside").empty());
}

// What an earlier run left that this one cannot use is kept under another name with a line saying why; the start goes
// on with no players, and the new database works.
TEST(PlayerStore, SetsADamagedDatabaseOrOneOfALaterVersionAsideAndStartsAfresh) {
  struct Case {
    std::string_view name;
    std::function<void(const Files::Path&)> leave;
    std::string_view said;
  };
  const Case cases[] = {
      {"rubbish", [](const Files::Path& path) { Files::Write(path, std::string(5000, 'x')); }, "cannot be used"},
      {"emptied",
       [](const Files::Path& path) {
    {
      // The temporary store is destroyed at the end of this statement, so the file is closed
      // before it is overwritten.
      PlayerStore(path).Save(std::array{PlayerStore::Row{1, "sandbox::Account", {1}}});
    }
    // A file of no length is not taken for a new database, though a missing file is.
    Files::Write(path, std::string());
  }, "is empty"},
      {"later",
       [](const Files::Path& path) {
    {
      PlayerStore(path).Save(std::array{PlayerStore::Row{1, "sandbox::Account", {1}}});
    }
    // One above the version that the store knows is enough to be refused.
    SetVersion(path, PlayerStore::kVersion + 1);
  }, "later version"},
      {"cut short",
       [](const Files::Path& path) {
    {
      // The 20000 bytes make the database span several pages, so that cutting it in half loses
      // some of them.
      PlayerStore(path).Save(std::array{PlayerStore::Row{1, "sandbox::Account", Bytes(20000, 7)}});
    }
    Bytes bytes = Files::ReadBytes(path);
    bytes.resize(bytes.size() / 2 + 100);
    // The damage begins right after SQLite's 100-byte header, so the file still looks like a
    // database at first sight.
    std::fill(bytes.begin() + 100, bytes.begin() + 400, 0xee);
    Files::Write(path, bytes);
  }, "cannot be used"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Files::Path path = FreshPath(each.name);
    each.leave(path);
    // Read before the store opens, since opening moves the file away.
    const Bytes left = Files::ReadBytes(path);
    // Created after the file was prepared, so that only the warnings of the opening below are
    // counted.
    const Warnings warnings;
    PlayerStore store(path);
    ASSERT_EQ(warnings.Lines().size(), 1);
    EXPECT_THAT(warnings.Lines()[0], testing::HasSubstr(path.string()));
    EXPECT_THAT(warnings.Lines()[0], testing::HasSubstr(each.said));
    const auto aside = FilesBeside(path, ".set-aside");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(Files::ReadBytes(aside[0]), left) << "the file is kept as it was";
    EXPECT_TRUE(store.Load(1).empty());
    store.Save(std::array{PlayerStore::Row{1, "sandbox::Account", {5}}});
    // A second store on the same path finds the row while the first is still open, so the save has
    // already reached the new database.
    EXPECT_EQ(PlayerStore(path).Load(1).at("sandbox::Account"), Bytes{5});
  }
}

// A file set aside never takes the place of one that an earlier start kept, even one of the same second.
TEST(PlayerStore, KeepsEveryFileItSetsAside) {
  const Files::Path path = FreshPath("twice");
  const auto now = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  std::vector<Files::Path> earlier;
  // Takes the names of this second and the next, so that the store meets a used name even if the
  // clock ticks before it opens.
  for (const auto second : {now, now + 1}) {
    earlier.push_back(path.string() + Format(".set-aside-{0}", second));
    Files::Write(earlier.back(), std::string("kept before"));
  }
  const std::string rubbish(5000, 'x');
  Files::Write(path, rubbish);
  PlayerStore store(path);
  for (const Files::Path& kept : earlier) EXPECT_EQ(Files::ReadText(kept), "kept before") << kept;
  const auto aside = FilesBeside(path, ".set-aside");
  // The two earlier files match the suffix too, so the new one is found by its content, and there
  // must be exactly one.
  EXPECT_EQ(std::ranges::count_if(aside, [&](const auto& file) { return Files::ReadText(file) == rubbish; }), 1);
}

// A database of an older schema is brought up to date in place, keeping what it holds.
TEST(PlayerStore, ADatabaseOfAnOlderSchemaIsMigratedNotLost) {
  const Files::Path path = FreshPath("older");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // The version is never set here and so stays 0, which makes this an older schema.
  ASSERT_EQ(
      sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('kept');", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  const Warnings warnings;
  PlayerStore store(path);
  // A migration is not a loss, so it logs no warning.
  EXPECT_TRUE(warnings.Lines().empty());
  // The save works only if the store's own tables were added beside "notes".
  store.Save(std::array{PlayerStore::Row{3, "sandbox::Account", {1}}});
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT text FROM notes;", -1, &query, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  // The text belongs to the statement, so it is compared before the statement is finalized.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "kept");
  sqlite3_finalize(query);
  sqlite3_close(db);
}

}  // namespace
}  // namespace dravik::sandbox
