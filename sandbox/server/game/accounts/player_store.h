#pragma once

// Where the sandbox keeps its players between runs, as a server keeps its own: an SQLite database with a row for each
// player and subject, holding the subject's record in the codec's bytes, as the server would send it. The database
// carries its schema's version; a newer schema is reached by the migrations, in order, never by starting afresh.

#include "base/system/files.h"

struct sqlite3;

namespace dravik::sandbox {

class PlayerStore {
 public:
  /// The version of the schema that this program writes.
  static constexpr int kVersion = 2;

  /// One player's subject as stored: the record's name with its namespace, such as "sandbox::Store".
  struct Row {
    uint32_t pid;
    std::string subject;
    Bytes record;
  };

  /// The database at `path`, made if there is none. One that is damaged, empty, or of a later version than `kVersion`,
  /// is set aside beside it under another name, with a warning that says so, and a new one takes its place: a start
  /// never fails on what an earlier run left. Writes go through a write-ahead log, so a change committed before a crash
  /// is found by the next start.
  explicit PlayerStore(Files::Path path);
  ~PlayerStore();
  PlayerStore(const PlayerStore&) = delete;
  PlayerStore& operator=(const PlayerStore&) = delete;

  const Files::Path& Path() const { return _path; }
  /// The name under which this start kept a file that it could not use, or empty.
  const Files::Path& SetAsideAs() const { return _set_aside_as; }

  /// The player's stored subjects, by their names.
  std::map<std::string, Bytes, std::less<>> Load(uint32_t pid);
  /// Writes the rows in one transaction: all of them or, on a failure, none, which throws `IoError`. Each player's
  /// count of saves goes up by one in it.
  void Save(std::span<const Row> rows);
  /// The saves that held a change of the player: a start after a crash finds no fewer than were committed.
  int64_t Saves(uint32_t pid);

  /// Where the players are kept unless told otherwise: "sandbox_players.db" in the user's data folder.
  static Files::Path DefaultPath();

 private:
  /// Opens the file and brings its schema to `kVersion`; throws `FormatError` for a file that cannot be used.
  void Open();
  void SetAside(std::string_view why);
  void Execute(const char* sql);

  Files::Path _path;
  Files::Path _set_aside_as;
  sqlite3* _db = nullptr;
};

}  // namespace dravik::sandbox
