#pragma once

#include "base/base.h"

/// The game's three time lines, and its calendar. Main thread only.
///
/// The client clock is the device's local time at `Init`, moved on by real time once a frame. The server clock is
/// the client clock plus an offset: Unix time as a number, the server's wall clock as a `DateTime`. The game time is
/// the server clock, or the host's scaled time.
namespace dravik::TimeUtils {

inline constexpr int64_t TicksPerMs = TimeSpan::kTicksPerMillisecond;

/// The round trip of the last time exchange, in milliseconds.
inline int64_t NetDelay = 0;
/// The seconds still to wait after the last refused `CheckFreq(key, duration)`.
inline int32_t CheckFreq_LastWaitTimeSec = 0;
/// The jump of the game time, in milliseconds, when it changes its source.
inline Multicast<int64_t> OnGameTimeChangeEvent;

void Init();
/// Stamps the frame; after `AppTime::Update` and before the tasks run.
void UpdateFrame();
void SetTimeScale(float scale);

int64_t GetClientTimeTicks();
int64_t GetClientTimeMs();
/// Whole seconds since `Init`.
int32_t GetClientPassSec();

/// Applies the server's answer. Date-times follow at once, the Unix times from the next frame.
void SetServerTime(int64_t client_send_ms, int64_t server_send_ms, int32_t timezone);
inline void SetDelay(int64_t delay_ms) { NetDelay = delay_ms; }
/// Hours east of UTC.
int32_t server_timezone();
int64_t GetServerTick(int64_t server_ms, int32_t timezone);
int64_t GetServerTimeMs();
/// 64-bit, as every time the client keeps: the seconds pass 32 bits in 2038.
int64_t GetServerTimeSec();
DateTime GetServerTimeAsDateTime();
DateTime GetServerTimeAsDateTime_AtMs(int64_t server_ms);
DateTime GetServerTimeAsDateTime_AtSec(int64_t server_sec);
DateTime GetServerTimeAsDateTime_Offset(int64_t offset_ms);
int64_t GetServerTimeSecByDateTime(DateTime dt);
inline DateTime GetTimeFromStamp(int64_t stamp) { return GetServerTimeAsDateTime_AtSec(stamp); }

bool UseLocalGameTime();
void SetUseLocalGameTime(bool use);
int64_t GetGameTimeMs();
int64_t GetGameTimeSec();
int64_t ServerTime2GameTimeMs(int64_t server_ms);
/// Seconds on the host's scaled clock.
float ServerTime2EngineTime(int64_t server_ms);
float GetTimeStart(int64_t server_ms);

// The calendar of the server's wall clock. Stamps are Unix seconds, and a week begins on Monday.
bool isBeforeToday(int64_t stamp);
DateTime GetStartTime(int64_t stamp);
bool CheckTwoTimeStampOneDay(int64_t time1, int64_t time2);
DateTime GetNextDay(DateTime curtime);
DateTime GetNextWeek(DateTime curtime);
DateTime GetNextYear(DateTime curtime);
bool IsSameWeek(DateTime cur_time, DateTime target_time);
/// Throws `FormatError`.
DateTime Parse_DateTime(std::string_view str);
/// In the device's zone.
DateTime ParseUnixTimeStamp(int64_t timestamp);

/// 125 seconds are 2'5".
std::string Format_Time_Sec_XX(int32_t sec);
/// "01:02:05", or "62:05".
std::string Format_Time_By_Seconds(int32_t seconds, bool has_hour);
/// The same into `out`, in place of its text: a kept string allocates nothing once it is large enough.
void Write_Time_By_Seconds(std::string& out, int32_t seconds, bool has_hour);
std::string Format_DateTime_ServerSec(int64_t server_time_sec);

/// Lets an action through once in `duration` milliseconds of scaled time. A new key counts as used at time 0.
bool CheckFreq(std::string_view key, int32_t duration);
/// The same, but a new key passes at once. `remain_time` is in seconds.
bool CheckFreq(std::string_view key, int32_t duration, int32_t& remain_time);
/// The same in seconds, for a caller that keeps the time of its next turn itself.
bool CheckFreq(float& time_update, float duration);
void ClearFreq();

/// Back to a new process's clocks, before `Init` and any time from the server, with nothing rate-limited.
void Reset();

}  // namespace dravik::TimeUtils
