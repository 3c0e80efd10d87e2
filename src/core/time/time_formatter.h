#pragma once

#include "util/time/time_utils.h"

/// Dates, times and durations as panels show them. "Now" is the server's, and stamps are Unix seconds.
namespace dravik::TimeFormatter {

inline constexpr std::string_view DATE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
inline constexpr int32_t DAY_SECOND = 86400;

using TimeUtils::Format_DateTime_ServerSec;
using TimeUtils::Parse_DateTime;
inline std::string Format_DateTime(DateTime dt) { return dt.ToString(DATE_TIME_FORMAT); }
inline std::string Format_Date(DateTime dt) { return dt.ToString("yyyy-MM-dd"); }
inline std::string Format_DateHour(DateTime dt) { return dt.ToString("HH:mm:ss"); }
inline std::string ToDateTimeStr(DateTime dt) { return Format_DateTime(dt); }
inline std::string ToTimeStr(DateTime dt) { return Format_DateHour(dt); }
/// `format` is one like "{0:MM-dd}".
std::string Format_Date_ServerSec(int64_t server_time_sec, std::string_view format);

// Durations in digits. Negative seconds count as 0.
using TimeUtils::Format_Time_By_Seconds;
using TimeUtils::Format_Time_Sec_XX;
using TimeUtils::Write_Time_By_Seconds;
/// "(01:02:05)", or "(62:05)".
std::string Format_Time_By_Seconds2(int32_t seconds, bool has_hour);
/// "01:02".
std::string Format_HourMin_By_Seconds(int32_t seconds);
/// Minutes, seconds and tenths, "01:02:3"; or seconds and milliseconds, "62:345".
std::string Format_MMTime_By_Seconds(int32_t milliseconds, bool has_minute);

// Phrases of the language tables.
/// The two largest units; empty below 0.
std::string FormatLeftTime(int32_t sec);
/// Seconds, minutes, hours and minutes, or days and hours.
std::string GetTimeString(int32_t time_interval);
/// What is left until the stamp, in every unit that is not 0; seconds only within the last hour.
std::string FormatExpireTime2(int64_t expire, bool show_sec);
/// How long ago the stamp was, to the hour.
std::string FormatExpireTime3(int64_t time);
/// How long ago that date and time was, to the minute.
std::string GetFormatTime(std::string_view create_time);
/// "Tomorrow  10:05", or as much of the date as differs from today's.
std::string DateTimeToDisplayStr(DateTime datetime);

}  // namespace dravik::TimeFormatter
