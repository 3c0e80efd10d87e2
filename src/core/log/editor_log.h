#pragma once

#include "core/time/app_time.h"

namespace dravik {

/// An indented text buffer for developer dumps. Any thread may write.
class EditorLogMini {
 public:
  EditorLogMini(std::string name, bool has_time) : HasTime(has_time), _name(std::move(name)) {}
  explicit EditorLogMini(bool has_time) : HasTime(has_time) {}

  /// At the start of a line the time, the name and the indentation come first.
  void Append(std::string_view str);
  /// Puts a text before all others.
  void InsertFormat(std::string_view format, const auto&... args) { Insert(Format(format, args...)); }
  void Merge(const EditorLogMini& other);
  /// Indents by more levels, and counts as the end of a line.
  void Enter(int num = 1);
  void Leave(int num = 1) { Enter(-num); }
  int SavePos() const;
  /// Takes back what was written since `SavePos`.
  void RestorePos(int pos);
  void Clear();

  std::string Text() const;
  /// Writes the text to the host log, as an error once one was marked.
  void Dump() const;
  static void LogFormat(std::string_view format, const auto&... args) { AppTime::LogFormat(format, args...); }

  bool Enabled() const { return _enabled; }
  /// Drops the text, and all that follows, for good.
  void Disable();
  // Only `Clear` takes these two marks back.
  bool HasError() const { return _has_error; }
  void MarkError() { _has_error = true; }
  bool ShouldOutput() const { return _should_output; }
  void MarkShouldOutput() { _should_output = true; }

  bool HasTime;
  /// Echoes each text that ends a line to the host log.
  bool ImmediateMode = false;
  /// The buffer empties itself at this length; never when it is below 1.
  int auto_clear_len = 102400;

 private:
  void Insert(std::string_view text);
  std::string Prefix() const;

  mutable std::recursive_mutex _mutex;
  std::string _name;
  std::string _text;
  int _level = 0;
  bool _is_line_end = false;
  std::atomic<bool> _enabled = true;
  std::atomic<bool> _has_error = false;
  std::atomic<bool> _should_output = false;
};

class EditorLog;

class ILogWriter {
 public:
  virtual ~ILogWriter() = default;
  virtual void Debug_WriteLog(EditorLog& log) = 0;
};

class IDumpable {
 public:
  virtual ~IDumpable() = default;
  virtual void Dump(EditorLog& log) = 0;
};

/// The log that dumps are written to.
class EditorLog : public EditorLogMini {
 public:
  using EditorLogMini::EditorLogMini;

  /// The one shared log. Asking for a disabled one disables it for everyone.
  static EditorLog& Create(bool enabled, bool has_time = true);
  /// A second shared log, for output that nobody reads.
  static EditorLog& Empty();

  EditorLog GetBranch(std::string name) const { return {std::move(name), true}; }
  void AppendWriter(ILogWriter* writer) {
    if (writer) writer->Debug_WriteLog(*this);
  }
};

/// Lets every `IDumpable` that an object reaches through its fields write to the shared log, each once, parts first.
namespace Dumper {

void Dump(const Ref<Object>& obj);
/// Marks the log as an error, too.
void DumpError(const Ref<Object>& obj);

}  // namespace Dumper
}  // namespace dravik
