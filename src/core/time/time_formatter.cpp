/*
 * Turns dates and durations into display text, either as digits or through phrases looked up in
 * the language tables. The relative forms first take the difference from the server's time, then
 * pick a phrase by size, with whole units cut off rather than rounded.
 */
#include "core/time/time_formatter.h"

#include "resource/lang/lang.h"

namespace dravik::TimeFormatter {
namespace {

constexpr int32_t kMinute = 60;
constexpr int32_t kHour = 3600;

/// The near days compare the numbers of the days, so the first of a month seen on the last of the one before falls to
/// its date: it is then shown as a date, which is still true, and never as a day it is not.
std::string DayLabel(DateTime datetime) {
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  const double days = (datetime - now).TotalDays();
  // The day number alone would also match the same day of a later month, so the distance is
  // capped. From the 10th at 09:00, the 11th at 23:00 is 1.58 days away and passes both tests.
  if (datetime > now && days < 2 && datetime.Day() == now.Day() + 1) return Lang::GetString("datetime_006");
  if (datetime > now && days < 3 && datetime.Day() == now.Day() + 2) return Lang::GetString("datetime_007");
  if (datetime < now && days > -2 && now.Day() == datetime.Day() + 1) return Lang::GetString("datetime_002");
  if (datetime == now) return Lang::GetString("datetime_001");
  const DateTime today = DateTime::Now();
  // The largest part that differs decides how much is shown: another year gives the full date,
  // another month gives month and day, another day only the day.
  if (datetime.Year() != today.Year()) {
    return Lang::GetString("datetime_005", datetime.Year(), datetime.Month(), datetime.Day());
  }
  if (datetime.Month() != today.Month()) return Lang::GetString("datetime_004", datetime.Month(), datetime.Day());
  if (datetime.Day() != today.Day()) return Lang::GetString("datetime_003", datetime.Day());
  return Lang::GetString("datetime_001");
}

}  // namespace

std::string Format_Date_ServerSec(int64_t server_time_sec, std::string_view format) {
  return Format(format, TimeUtils::GetServerTimeAsDateTime_AtSec(server_time_sec));
}

std::string Format_Time_By_Seconds2(int32_t seconds, bool has_hour) {
  return Format("({0})", Format_Time_By_Seconds(seconds, has_hour));
}

// Passing minutes where seconds are expected moves the units up by one: 3720 seconds become 62,
// which is laid out as 1 and 2, here hours and minutes. Leftover seconds are dropped.
std::string Format_HourMin_By_Seconds(int32_t seconds) { return Format_Time_By_Seconds(seconds / kMinute, false); }

std::string Format_MMTime_By_Seconds(int32_t milliseconds, bool has_minute) {
  // 62345 splits into 62 seconds and a rest of 345; with minutes that becomes 1, 2 and 3 tenths.
  const int32_t seconds = milliseconds / 1000;
  const int32_t rest = milliseconds % 1000;
  if (!has_minute) return Format("{0:D2}:{1:D3}", seconds, rest);
  return Format("{0:D2}:{1:D2}:{2:D1}", seconds / kMinute, seconds % kMinute, rest / 100);
}

std::string FormatLeftTime(int32_t sec) {
  if (sec < 0) return "";
  if (sec < kMinute) return Lang::GetString("time_format_s", sec);
  if (sec < kHour) return Lang::GetString("time_format_ms", sec / kMinute, sec % kMinute);
  // The remainder is taken before the division: 3725 gives 1 hour, then 125 / 60 = 2 minutes.
  if (sec < DAY_SECOND) return Lang::GetString("time_format_hm", sec / kHour, sec % kHour / kMinute);
  return Lang::GetString("time_format_dh", sec / DAY_SECOND, sec % DAY_SECOND / kHour);
}

std::string GetTimeString(int32_t time_interval) {
  const int32_t sec = time_interval;
  if (sec < kMinute) return Lang::GetString("time_interval_second", sec);
  // Unlike FormatLeftTime, this drops the seconds: 125 gives just 2 minutes. A negative interval
  // falls into the seconds phrase above with its sign.
  if (sec < kHour) return Lang::GetString("time_interval_minute", sec / kMinute);
  if (sec < DAY_SECOND) return Lang::GetString("time_interval_hour", sec / kHour, sec % kHour / kMinute);
  return Lang::GetString("time_interval_day", sec / DAY_SECOND, sec % DAY_SECOND / kHour);
}

std::string FormatExpireTime2(int64_t expire, bool show_sec) {
  const TimeSpan left = TimeUtils::GetTimeFromStamp(expire) - TimeUtils::GetServerTimeAsDateTime();
  const auto part = [](int count, std::string_view unit) {
    // Counts of 0 and below add nothing, so the units simply close up.
    return count > 0 ? ToText(count) + Lang::GetString(unit) : "";
  };
  // The total decides about seconds, not the hour part: 59 minutes 30 seconds shows both, 1 hour
  // 30 seconds shows only the hour. With less than a minute left and no seconds wanted, the text
  // is empty.
  return part(left.Days(), "time_day") + part(left.Hours(), "time_hour") + part(left.Minutes(), "time_minute") +
         part(show_sec && left.TotalSeconds() < kHour ? left.Seconds() : 0, "time_second");
}

std::string FormatExpireTime3(int64_t time) {
  const int64_t ago = TimeUtils::GetServerTimeSec() - time;
  // A stamp still in the future gives a negative age and lands here as well.
  if (ago < kHour) return Lang::GetString("time_in_hour");
  if (ago < DAY_SECOND) return Lang::GetString("time_out_hour", ago / kHour);
  return Lang::GetString("time_out_day", ago / DAY_SECOND);
}

std::string GetFormatTime(std::string_view create_time) {
  const TimeSpan ago = TimeUtils::GetServerTimeAsDateTime() - Parse_DateTime(create_time);
  if (ago.Days() > 0) return Lang::GetString("friend_day", ago.Days());
  if (ago.Hours() > 0) return Lang::GetString("friend_hour", ago.Hours());
  // A little in the future is only the two clocks' difference.
  if (ago.Days() == 0 && ago.Hours() == 0) return Lang::GetString("friend_minite", std::max(ago.Minutes(), 1));
  // Reached when the time lies an hour or more ahead, where the days or hours are negative.
  return "";
}

std::string DateTimeToDisplayStr(DateTime datetime) { return Format("{0}  {1:HH:mm}", DayLabel(datetime), datetime); }

}  // namespace dravik::TimeFormatter
