// The clocks and the rate limiter.

#include "util/time/time_utils.h"

#include "core/time/app_time.h"
#include "platform/host/clock.h"

namespace dravik::TimeUtils {
namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kSecondsPerHour = 3600;

// The device's local time and the host's real time at `Init`.
int64_t g_start_tick = 0;
float g_start_time = 0;

// The host's scaled time and the server's Unix time at the frame's stamp.
float g_frame_client_time = 0;
int64_t g_frame_server_time_ms = 0;

// What the client clock lacks to the server's Unix time, and to its wall clock.
int64_t g_server_time_add_ms = 0;
int64_t g_server_time_add_tick = 0;
int32_t g_server_timezone = 0;

bool g_use_local_game_time = false;
OrderedMap<std::string, int64_t> g_freq_last_times;

// Cuts off the fraction of a millisecond.
int64_t ToMs(float seconds) { return TruncToInt<int64_t>(seconds * kMsPerSecond); }

/// Stamps the key and returns 0 if its turn has come, else the whole seconds until then.
int32_t TakeTurn(std::string_view key, int64_t turn_ms) {
  const int64_t now = ToMs(HostClock::Time());
  // Rounding up keeps 0 free to mean "passed": with 1800 ms left the answer is 2, and with 1 ms
  // left it is 1.
  if (turn_ms > now) return CeilToInt(static_cast<double>(turn_ms - now) / kMsPerSecond);
  // Only a turn that passes is stamped, so repeated refused calls don't push the next turn further
  // away.
  g_freq_last_times.Set(key, now);
  return 0;
}

}  // namespace

void Init() {
  // The two readings form a pair: later client times are this tick plus the real time passed since
  // g_start_time. The device's clock is not read again, so changing it later has no effect until
  // the next Init.
  g_start_tick = DateTime::Now().Ticks();
  g_start_time = static_cast<float>(HostClock::RealTime());
}

void UpdateFrame() {
  g_frame_client_time = HostClock::Time();
  // Together with g_frame_client_time this is the base from which GetServerTimeMs counts on, so
  // both must be stamped in the same call.
  g_frame_server_time_ms = GetClientTimeMs() + g_server_time_add_ms;
}

void SetTimeScale(float scale) {
  if (scale != HostClock::TimeScale()) HostClock::SetTimeScale(scale);
}

int64_t GetClientTimeTicks() { return g_start_tick + ToMs(AppTime::realtimeSinceStartup - g_start_time) * TicksPerMs; }

int64_t GetClientTimeMs() { return GetClientTimeTicks() / TicksPerMs; }

int32_t GetClientPassSec() { return TruncToInt(HostClock::RealTime() - g_start_time); }

void SetServerTime(int64_t client_send_ms, int64_t server_send_ms, int32_t timezone) {
  // If 1000 was sent, the client clock now shows 1200 and the server stamped 5000, the delay is
  // 200, the server's time now is 5100 and the offset is 3900.
  NetDelay = GetClientTimeMs() - client_send_ms;
  // The server made its stamp half way through the round trip.
  const int64_t server_ms = server_send_ms + NetDelay / 2;
  g_server_timezone = timezone;
  g_server_time_add_ms = server_ms - GetClientTimeMs();
  // This offset also holds the time zone, so client ticks plus it give the server's wall clock
  // directly.
  g_server_time_add_tick = GetServerTick(server_ms, timezone) - GetClientTimeTicks();
}

int32_t server_timezone() { return g_server_timezone; }

int64_t GetServerTick(int64_t server_ms, int32_t timezone) {
  return DateTime::UnixEpoch().Ticks() + server_ms * TicksPerMs + timezone * TimeSpan::kTicksPerHour;
}

// Within a frame the stamp is carried on by scaled time, while GetServerTimeSec reads the bare
// stamp.
int64_t GetServerTimeMs() { return g_frame_server_time_ms + ToMs(HostClock::Time() - g_frame_client_time); }

int64_t GetServerTimeSec() { return g_frame_server_time_ms / kMsPerSecond; }

DateTime GetServerTimeAsDateTime() { return GetServerTimeAsDateTime_Offset(0); }

DateTime GetServerTimeAsDateTime_AtMs(int64_t server_ms) {
  return DateTime(GetServerTick(server_ms, g_server_timezone));
}

DateTime GetServerTimeAsDateTime_AtSec(int64_t server_sec) {
  return GetServerTimeAsDateTime_AtMs(server_sec * kMsPerSecond);
}

DateTime GetServerTimeAsDateTime_Offset(int64_t offset_ms) {
  // Built from the client clock and not from the frame's stamp, which is why a new offset shows at
  // once.
  return DateTime(GetClientTimeTicks() + offset_ms * TicksPerMs + g_server_time_add_tick);
}

int64_t GetServerTimeSecByDateTime(DateTime dt) {
  const int64_t wall_seconds = (dt - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
  // The inverse of GetServerTimeAsDateTime_AtSec: in zone 8, 08:00 on 1 January 1970 is 28800 wall
  // seconds, less 28800, so stamp 0.
  return wall_seconds - g_server_timezone * kSecondsPerHour;
}

bool UseLocalGameTime() { return g_use_local_game_time; }

void SetUseLocalGameTime(bool use) {
  if (use == g_use_local_game_time) return;
  // Must be read before the flag changes, since GetGameTimeMs picks its source by that flag.
  const int64_t before = GetGameTimeMs();
  g_use_local_game_time = use;
  Guarded([&] { OnGameTimeChangeEvent.Invoke(GetGameTimeMs() - before); });
}

int64_t GetGameTimeMs() { return g_use_local_game_time ? ToMs(HostClock::Time()) : GetServerTimeMs(); }

int64_t GetGameTimeSec() { return GetGameTimeMs() / kMsPerSecond; }

// Keeps the distance from now: a moment 500 ms ahead on the server clock is 500 ms ahead in game
// time.
int64_t ServerTime2GameTimeMs(int64_t server_ms) { return GetGameTimeMs() + (server_ms - GetServerTimeMs()); }

float ServerTime2EngineTime(int64_t server_ms) {
  // The subtraction is done in 64 bits first; a float could not hold Unix milliseconds exactly.
  return HostClock::Time() + static_cast<float>(server_ms - GetServerTimeMs()) / kMsPerSecond;
}

float GetTimeStart(int64_t server_ms) {
  return g_use_local_game_time ? HostClock::Time() : ServerTime2EngineTime(server_ms);
}

bool CheckFreq(std::string_view key, int32_t duration) {
  const int32_t wait = TakeTurn(key, g_freq_last_times.Get(key) + duration);
  // Written on refusal only, so after a pass it still holds the wait of an earlier refusal.
  if (wait > 0) CheckFreq_LastWaitTimeSec = wait;
  return wait == 0;
}

bool CheckFreq(std::string_view key, int32_t duration, int32_t& remain_time) {
  const int64_t* last = g_freq_last_times.Find(key);
  // A turn at 0 has already come, which lets a new key through.
  remain_time = TakeTurn(key, last ? *last + duration : 0);
  return remain_time == 0;
}

bool CheckFreq(float& time_update, float duration) {
  if (HostClock::Time() < time_update) return false;
  // Counted from now and not from the missed turn, so a late call doesn't earn extra passes.
  time_update = HostClock::Time() + duration;
  return true;
}

void ClearFreq() { g_freq_last_times.clear(); }

void Reset() {
  g_start_tick = 0;
  g_start_time = g_frame_client_time = 0;
  g_frame_server_time_ms = g_server_time_add_ms = g_server_time_add_tick = 0;
  g_server_timezone = 0;
  // Set directly and not through SetUseLocalGameTime, so no listener hears of a jump.
  g_use_local_game_time = false;
  ClearFreq();
  NetDelay = 0;
  CheckFreq_LastWaitTimeSec = 0;
  OnGameTimeChangeEvent.Clear();
}

}  // namespace dravik::TimeUtils
