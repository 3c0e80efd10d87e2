#include "core/log/my_log.h"

#include "core/time/app_time.h"

namespace dravik {

void LogRing::Add(std::string_view text) {
  const AppTime::Stamp now = AppTime::GetStamp();
  const std::lock_guard lock(_mutex);
  if (_lines.size() == loglen) _lines.pop_front();
  _lines.push_back(Format("{0:000.000}/{1} {2}", now.time, now.frame, text));
}

Array<std::string> LogRing::Lines(std::string_view filter) const {
  const std::lock_guard lock(_mutex);
  return Array<std::string>(_lines.begin(), _lines.end()).Where([&](const std::string& line) {
    return Contains(line, filter);
  });
}

Array<std::string> MyLog::NetLogList(std::string_view logfilter) {
  Array<std::string> lines = netlist.Lines(logfilter);
  lines.Reverse();
  return lines;
}

Array<std::string> MyLog::StatLogList(std::string_view logfilter) { return statlist.Lines(logfilter); }

}  // namespace dravik
