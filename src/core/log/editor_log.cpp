/*
 * Collects log text in a buffer, with a prefix and indentation at each line start, and walks
 * object graphs into it. Append tracks whether the last piece ended its line, which decides if the
 * next one gets a prefix. Dumper writes into the one log that EditorLog::Create returns, so
 * successive dumps add to the same text.
 */
#include "core/log/editor_log.h"

namespace dravik {
namespace {

constexpr int kSpacesPerLevel = 2;

void Walk(const Ref<Object>& object, std::unordered_set<Object*>& seen, EditorLog& log) {
  // Each object is visited once, so shared objects are not repeated and cycles end.
  if (!object || !seen.insert(object.get()).second) return;
  if (const Ref<Record> record = As<Record>(object)) {
    Array<FieldInfo> fields(record->Type().Fields().begin(), record->Type().Fields().end());
    // Sorting a copy by name makes the order independent of how the fields are declared. The
    // fields are walked before the object itself is dumped, so inner objects come first.
    fields.Sort([](const FieldInfo& a, const FieldInfo& b) { return a.name < b.name; });
    for (const FieldInfo& field : fields) Walk(field.Get(*record).As<Object>(), seen, log);
  }
  if (const Ref<IDumpable> dumpable = As<IDumpable>(object)) dumpable->Dump(log);
}

}  // namespace

void EditorLogMini::Append(std::string_view str) {
  if (str.empty() || !_enabled) return;
  const bool ends_line = str.ends_with('\n');
  if (ends_line && ImmediateMode) {
    HostLog::Info(Format("{0:f3}: {1}", AppTime::GetStamp().time, str.substr(0, str.size() - 1)));
  }
  const std::lock_guard lock(_mutex);
  // At level 2 the line is indented by four spaces; a negative level counts as 0.
  if (_is_line_end) _text += Prefix() + std::string(std::max(_level, 0) * kSpacesPerLevel, ' ');
  _text += str;
  _is_line_end = ends_line;
  // SavePos locks `_mutex` again while it is held here, so the mutex must be one that its own
  // thread can relock. RestorePos relies on this too.
  if (auto_clear_len > 0 && SavePos() >= auto_clear_len) _text.clear();
}

void EditorLogMini::Insert(std::string_view text) {
  const std::lock_guard lock(_mutex);
  if (_enabled) _text.insert(0, Prefix().append(text));
}

std::string EditorLogMini::Prefix() const {
  const AppTime::Stamp stamp = AppTime::GetStamp();
  return (HasTime ? Format("{0:f3}/{1} ", stamp.time, stamp.frame) : "") +
         (_name.empty() ? "" : Format("[{0}] ", _name));
}

void EditorLogMini::Merge(const EditorLogMini& other) {
  // Copied before this log's own lock is taken, so the two locks are not held together and
  // opposite merges cannot block each other.
  const std::string text = other.Text();
  const std::lock_guard lock(_mutex);
  if (_enabled) _text += text;
}

void EditorLogMini::Enter(int num) {
  const std::lock_guard lock(_mutex);
  _level += num;
  // The next piece is treated as a new line, so it shows the new level even if the last one had no
  // line break.
  _is_line_end = true;
}

int EditorLogMini::SavePos() const {
  const std::lock_guard lock(_mutex);
  return static_cast<int>(_text.size());
}

void EditorLogMini::RestorePos(int pos) {
  const std::lock_guard lock(_mutex);
  // The clamp means this can only shorten the text; a position past the end changes nothing.
  _text.resize(Clamp(pos, 0, SavePos()));
}

void EditorLogMini::Clear() {
  const std::lock_guard lock(_mutex);
  _text.clear();
  _level = 0;
  _is_line_end = true;
  _has_error = false;
  _should_output = false;
}

std::string EditorLogMini::Text() const {
  const std::lock_guard lock(_mutex);
  return _text;
}

void EditorLogMini::Dump() const {
  if (_enabled) HostLog::Write(_has_error ? LogLevel::kError : LogLevel::kInfo, Text());
}

void EditorLogMini::Disable() {
  _enabled = false;
  RestorePos(0);
}

EditorLog& EditorLog::Create(bool enabled, bool /*has_time*/) {
  static EditorLog log(true);
  // Every caller shares this log, so passing false disables and empties it for all of them.
  if (!enabled) log.Disable();
  return log;
}

EditorLog& EditorLog::Empty() {
  static EditorLog log(true);
  return log;
}

void Dumper::Dump(const Ref<Object>& obj) {
  EditorLog& log = EditorLog::Create(true);
  std::unordered_set<Object*> seen;
  try {
    Walk(obj, seen, log);
  } catch (const std::exception&) {
    // What was written before the failure stays in the log.
    log.MarkError();
  }
}

void Dumper::DumpError(const Ref<Object>& obj) {
  EditorLog::Create(true).MarkError();
  Dump(obj);
}

}  // namespace dravik
