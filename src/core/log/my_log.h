#pragma once

#include "core/log/log.h"

namespace dravik {

/// The most recent lines of one kind, each stamped with the time and the frame. Any thread may use it.
class LogRing {
 public:
  static constexpr size_t loglen = 100;

  void Add(std::string_view text);
  /// The lines that contain the filter, oldest first.
  Array<std::string> Lines(std::string_view filter) const;

 private:
  mutable std::mutex _mutex;
  std::deque<std::string> _lines;
};

/// The network and statistics lines that the developer panel shows.
namespace MyLog {

inline Log2& gm_net = Log2::Create("gm_net", false);
inline Log2& gm_stat = Log2::Create("gm_stat", false);
inline LogRing netlist;
inline LogRing statlist;

void AddNetLog(std::string_view format, const auto&... args) { netlist.Add(LogText(format, args...)); }
void AddStatLog(std::string_view format, const auto&... args) { statlist.Add(LogText(format, args...)); }
/// Newest first.
Array<std::string> NetLogList(std::string_view logfilter);
/// Oldest first.
Array<std::string> StatLogList(std::string_view logfilter);

}  // namespace MyLog
}  // namespace dravik
