// The calendar and the text forms.

#include <array>
#include <ctime>

#include "util/time/time_utils.h"

namespace dravik::TimeUtils {
namespace {

constexpr int kDaysPerWeek = 7;

// Counts back to Monday at midnight. DayOfWeek is 0 on Sunday, which gives (0 + 6) % 7 = 6 days
// back; Monday gives 0. Adding the week before taking 1 away keeps the remainder from going
// negative.
DateTime StartOfWeek(DateTime time) {
  const int days_since_monday = (time.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
  return time.Date().AddDays(-days_since_monday);
}

}  // namespace

// Compares with midnight on the server's wall clock, so a stamp from earlier today is not before
// today.
bool isBeforeToday(int64_t stamp) { return GetTimeFromStamp(stamp) < GetServerTimeAsDateTime().Date(); }

DateTime GetStartTime(int64_t stamp) { return GetTimeFromStamp(stamp).Date(); }

bool CheckTwoTimeStampOneDay(int64_t time1, int64_t time2) { return GetStartTime(time1) == GetStartTime(time2); }

// The result is later than curtime even when that is exactly midnight.
DateTime GetNextDay(DateTime curtime) { return curtime.Date().AddDays(1); }

// A Monday leads to the Monday after it, not to itself.
DateTime GetNextWeek(DateTime curtime) { return StartOfWeek(curtime).AddDays(kDaysPerWeek); }

DateTime GetNextYear(DateTime curtime) { return {curtime.Year() + 1, 1, 1}; }

// Comparing Mondays keeps a week whole across New Year, when the year changes in the middle of it.
bool IsSameWeek(DateTime cur_time, DateTime target_time) { return StartOfWeek(cur_time) == StartOfWeek(target_time); }

DateTime Parse_DateTime(std::string_view str) {
  const Optional<DateTime> time = DateTime::TryParse(str);
  if (!time) throw FormatError(Format("\"{0}\" is not a date", str));
  return *time;
}

DateTime ParseUnixTimeStamp(int64_t timestamp) {
  const std::time_t moment = timestamp;
  std::tm local{};
  localtime_r(&moment, &local);
  // The offset is the one in force at that moment, so daylight saving follows the date given and
  // not today's.
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(timestamp + local.tm_gmtoff));
}

std::string Format_Time_Sec_XX(int32_t sec) {
  // Minutes are not carried into hours: 3700 seconds are 61'40". Negative input shows as 0".
  return sec < 60 ? Format("{0}\"", std::max(sec, 0)) : Format("{0}'{1}\"", sec / 60, sec % 60);
}

std::string Format_Time_By_Seconds(int32_t seconds, bool has_hour) {
  std::string text;
  Write_Time_By_Seconds(text, seconds, has_hour);
  return text;
}

void Write_Time_By_Seconds(std::string& out, int32_t seconds, bool has_hour) {
  seconds = std::max(seconds, 0);
  const int32_t minutes = seconds / 60;
  // Clearing leaves the string's capacity in place, and the appends below rely on starting from
  // empty text.
  out.clear();
  if (has_hour) {
    const std::array<FormatArg, 3> args{FormatArg(minutes / 60), FormatArg(minutes % 60), FormatArg(seconds % 60)};
    AppendFormatList(out, "{0:D2}:{1:D2}:{2:D2}", args);
  } else {
    const std::array<FormatArg, 2> args{FormatArg(minutes), FormatArg(seconds % 60)};
    // Two digits are the minimum, not a limit: 6000 seconds give "100:00".
    AppendFormatList(out, "{0:D2}:{1:D2}", args);
  }
}

std::string Format_DateTime_ServerSec(int64_t server_time_sec) {
  // Shown in the server's time zone, unlike ParseUnixTimeStamp.
  return Format("{0:yyyy-MM-dd HH:mm:ss}", GetTimeFromStamp(server_time_sec));
}

}  // namespace dravik::TimeUtils
