#pragma once

#include "core/log/log.h"

namespace dravik {

/// The most recent lines of one kind, each stamped with the time and the frame. Any thread may use it.
class LogRing {
 public:
  static constexpr size_t loglen = 100;

  LogRing();

  /// Without arguments the format is taken as it stands, as `LogText` takes it. A line is written into the text of
  /// the one it pushes out, so that it allocates nothing for a line no longer than the room each has from the start.
  void Add(std::string_view format, std::span<const FormatArg> args = {});
  /// The lines that contain the filter, oldest first.
  Array<std::string> Lines(std::string_view filter) const;

 private:
  mutable std::mutex _mutex;
  std::array<std::string, loglen> _lines;
  /// Where the next line is written before it takes its place, so that a format that throws changes no line.
  std::string _spare;
  /// Where the next line goes.
  size_t _next = 0;
  size_t _count = 0;
};

/// The network and statistics lines that the developer panel shows.
namespace MyLog {

inline Log2& gm_net = Log2::Create("gm_net", false);
inline Log2& gm_stat = Log2::Create("gm_stat", false);
inline LogRing netlist;
inline LogRing statlist;

template <class... Args>
void AddNetLog(std::string_view format, const Args&... args) {
  netlist.Add(format, FormatArgs(std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...}));
}
template <class... Args>
void AddStatLog(std::string_view format, const Args&... args) {
  statlist.Add(format, FormatArgs(std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...}));
}
/// Newest first.
Array<std::string> NetLogList(std::string_view logfilter);
/// Oldest first.
Array<std::string> StatLogList(std::string_view logfilter);

}  // namespace MyLog
}  // namespace dravik
