#include "sandbox/server/game/accounts/player_store.h"

#include <sqlite3.h>

#include "platform/host/folders.h"

namespace dravik::sandbox {
namespace {

constexpr std::string_view kFileName = "sandbox_players.db";

/// The statements that take a schema of version N to N + 1, at index N; a new version appends one.
constexpr std::array<const char*, PlayerStore::kVersion> kMigrations = {
    "CREATE TABLE subjects (pid INTEGER NOT NULL, subject TEXT NOT NULL, record BLOB NOT NULL,"
    " PRIMARY KEY (pid, subject)) WITHOUT ROWID;",
    "CREATE TABLE saves (pid INTEGER PRIMARY KEY, count INTEGER NOT NULL);",
};

/// A prepared statement, finalised when it goes.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : _db(db) { Check(sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr)); }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, int64_t value) { Check(sqlite3_bind_int64(_statement, index, value)); }
  void Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  }
  void Bind(int index, ByteView bytes) {
    // An empty view may have no address, which would bind a null.
    if (bytes.empty()) return Check(sqlite3_bind_zeroblob(_statement, index, 0));
    Check(sqlite3_bind_blob(_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
  }
  /// True while there is a row.
  bool Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Check(result);
    return false;
  }
  void Reset() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
  }
  Bytes Blob(int column) const {
    const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(_statement, column));
    return blob ? Bytes(blob, blob + sqlite3_column_bytes(_statement, column)) : Bytes();
  }

 private:
  void Check(int result) const {
    if (result == SQLITE_OK) return;
    const std::string what = sqlite3_errmsg(_db);
    // What the file itself breaks is told apart from a failed write, which may pass.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw FormatError(what);
    throw IoError(what);
  }

  sqlite3* _db;
  sqlite3_stmt* _statement = nullptr;
};

}  // namespace

PlayerStore::PlayerStore(Files::Path path) : _path(std::move(path)) {
  // SQLite takes an empty file for a new database, so a file cut to nothing would lose its players without a word.
  std::error_code no_size;
  if (std::filesystem::file_size(_path, no_size) == 0 && !no_size) SetAside("the file is empty");
  try {
    Open();
  } catch (const FormatError& error) {
    SetAside(error.what());
    Open();
  }
}

PlayerStore::~PlayerStore() { sqlite3_close(_db); }

Files::Path PlayerStore::DefaultPath() { return Folders::Data() / kFileName; }

void PlayerStore::Open() {
  sqlite3_close(_db);
  _db = nullptr;
  if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    throw IoError(Format("cannot open {0}: {1}", _path.string(), _db ? sqlite3_errmsg(_db) : "out of memory"));
  }
  // A commit is in the log before the answer that it precedes is sent; the process may die at any moment after.
  Execute("PRAGMA journal_mode = WAL;");
  Execute("PRAGMA synchronous = NORMAL;");
  Statement check(_db, "PRAGMA quick_check;");
  if (!check.Step() || check.Text(0) != "ok") throw FormatError(Format("its check found: {0}", check.Text(0)));
  Statement version_query(_db, "PRAGMA user_version;");
  version_query.Step();
  const int64_t version = version_query.Integer(0);
  if (version > kVersion) {
    throw FormatError(
        Format("it was written by a later version of the sandbox (schema {0}, this one reads {1})", version, kVersion));
  }
  for (int64_t from = version; from < kVersion; ++from) {
    Execute("BEGIN IMMEDIATE;");
    try {
      Execute(kMigrations.at(from));
      Execute(Format("PRAGMA user_version = {0};", from + 1).c_str());
      Execute("COMMIT;");
    } catch (...) {
      sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

void PlayerStore::SetAside(std::string_view why) {
  sqlite3_close(_db);
  _db = nullptr;
  // A name of its own, so that what an earlier start set aside in the same second is never replaced.
  const auto now = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  Files::Path aside;
  std::error_code ignored;
  for (int count = 0; aside.empty() || std::filesystem::exists(aside, ignored); ++count) {
    aside = _path;
    aside += count == 0 ? Format(".set-aside-{0}", now) : Format(".set-aside-{0}-{1}", now, count);
  }
  std::error_code failed;
  std::filesystem::rename(_path, aside, failed);
  // The log goes with the file it belongs to, or stays where it is when the file does.
  if (failed) throw IoError(Format("cannot set {0} aside: {1}", _path.string(), failed.message()));
  _set_aside_as = aside;
  for (const char* part : {"-wal", "-shm"}) {
    Files::Path from = _path;
    from += part;
    Files::Path to = aside;
    to += part;
    if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
  }
  // One line on the sandbox's terminal, whatever the reason holds.
  std::string reason(why);
  std::ranges::replace(reason, '\n', ' ');
  HostLog::Warning(
      Format("sandbox: the players' database {0} cannot be used ({1}); it is kept as {2}, and the "
             "sandbox starts with no players",
             _path.string(), reason, aside.string()));
}

void PlayerStore::Execute(const char* sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(_db, sql, nullptr, nullptr, &message);
  const std::string what = message ? message : sqlite3_errstr(result);
  sqlite3_free(message);
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw FormatError(what);
  if (result != SQLITE_OK) throw IoError(what);
}

std::map<std::string, Bytes, std::less<>> PlayerStore::Load(uint32_t pid) {
  std::map<std::string, Bytes, std::less<>> subjects;
  Statement query(_db, "SELECT subject, record FROM subjects WHERE pid = ?;");
  query.Bind(1, int64_t{pid});
  while (query.Step()) subjects.insert_or_assign(query.Text(0), query.Blob(1));
  return subjects;
}

int64_t PlayerStore::Saves(uint32_t pid) {
  Statement query(_db, "SELECT count FROM saves WHERE pid = ?;");
  query.Bind(1, int64_t{pid});
  return query.Step() ? query.Integer(0) : 0;
}

void PlayerStore::Save(std::span<const Row> rows) {
  if (rows.empty()) return;
  Execute("BEGIN IMMEDIATE;");
  try {
    Statement write(_db, "INSERT OR REPLACE INTO subjects (pid, subject, record) VALUES (?, ?, ?);");
    Statement count(_db,
                    "INSERT INTO saves (pid, count) VALUES (?, 1) ON CONFLICT (pid) DO UPDATE SET count = count + 1;");
    std::set<uint32_t> players;
    for (const Row& row : rows) {
      if (players.insert(row.pid).second) {
        count.Bind(1, int64_t{row.pid});
        count.Step();
        count.Reset();
      }
      write.Bind(1, int64_t{row.pid});
      write.Bind(2, row.subject);
      write.Bind(3, ByteView(row.record));
      write.Step();
      write.Reset();
    }
    Execute("COMMIT;");
  } catch (const std::exception& error) {
    sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
    throw IoError(Format("the players' changes were not saved: {0}", error.what()));
  }
}

}  // namespace dravik::sandbox
