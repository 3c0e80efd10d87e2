#include "core/log/my_log.h"

#include "core/time/app_time.h"

namespace dravik {

namespace {

/// Room for a typical line. A longer one grows its text, which then goes round the ring.
constexpr size_t kLineRoom = 256;

}  // namespace

LogRing::LogRing() {
  for (std::string& line : _lines) line.reserve(kLineRoom);
  _spare.reserve(kLineRoom);
}

void LogRing::Add(std::string_view format, std::span<const FormatArg> args) {
  const AppTime::Stamp now = AppTime::GetStamp();
  const std::array<FormatArg, 2> stamp{now.time, now.frame};
  // Every text stays the ring's own, whichever thread writes: a line goes into the spare text, which then trades
  // places with the line that it pushes out, so that a format that throws leaves the ring as it was.
  const std::lock_guard lock(_mutex);
  _spare.clear();
  AppendFormatList(_spare, "{0:000.000}/{1} ", stamp);
  if (args.empty()) _spare += format;
  else AppendFormatList(_spare, format, args);
  std::swap(_lines[_next], _spare);
  _next = (_next + 1) % loglen;
  _count = std::min(_count + 1, loglen);
}

Array<std::string> LogRing::Lines(std::string_view filter) const {
  const std::lock_guard lock(_mutex);
  Array<std::string> lines;
  for (size_t i = 0; i < _count; ++i) {
    const std::string& line = _lines[(_next + loglen - _count + i) % loglen];
    if (Contains(line, filter)) lines.push_back(line);
  }
  return lines;
}

Array<std::string> MyLog::NetLogList(std::string_view logfilter) {
  Array<std::string> lines = netlist.Lines(logfilter);
  lines.Reverse();
  return lines;
}

Array<std::string> MyLog::StatLogList(std::string_view logfilter) { return statlist.Lines(logfilter); }

}  // namespace dravik
