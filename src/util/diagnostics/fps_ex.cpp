/*
 * Measures frame times on the host's real clock, shows them with heap figures in a label, and
 * gives heap memory back at intervals. The trim timer runs on `AppTime::time`; a round, whether
 * due or requested directly, restarts it and then asks the disable counter.
 */
#include "util/diagnostics/fps_ex.h"

#include <malloc.h>

#include "core/time/app_time.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "util/diagnostics/profilers.h"

namespace dravik {
namespace {

constexpr int64_t kMebibyte = 1 << 20;
constexpr float kLabelMargin = 10;
constexpr float kSecondsPerHiddenPanel = 30;

float g_time_next_gc = 0;
std::atomic<int> g_disable_count = 0;

}  // namespace

FpsEx::FpsEx(int num_frame)
    : _last_update_time(static_cast<float>(HostClock::RealTime())), _time_used_stat(num_frame) {}

void FpsEx::Update() {
  const auto now = static_cast<float>(HostClock::RealTime());
  // The gap since the previous call, rounded up to whole milliseconds: 16.2 is recorded as 17.
  _time_used_stat.AddValue(std::ceil((now - std::exchange(_last_update_time, now)) * 1000));
  ++_fps_count;
  if (now - _fps_start > 1) {
    _fps_start = now;
    _fps = std::exchange(_fps_count, 0);
  }
}

std::string FpsEx::GetString() const {
  return Format("fps:{0}, mem:{1},{2}/{3}", _fps, MyProfiler::GetManagedUsedSizeLong() / kMebibyte,
                MyProfiler::GetTotalAllocatedMemoryLong() / kMebibyte,
                MyProfiler::GetTotalReservedMemoryLong() / kMebibyte);
}

void FpsEx::DrawFps(int pos_id) {
  // Uses the size from the previous draw, since this text's size is known only once it is drawn.
  const Vector2 far_corner = Screen::Size() - _size;
  _size =
      _label.Draw({pos_id & 1 ? far_corner.x : kLabelMargin, pos_id & 2 ? far_corner.y : kLabelMargin}, GetString());
}

void GCUtils::Update(bool unload, bool gc) {
  if (AppTime::time >= g_time_next_gc) UnloadAndGC(unload, gc);
}

void GCUtils::UnloadAndGC(bool unload, bool gc) {
  // Restarts the timer even if the trim is then skipped, so a disabled round is not made up later.
  g_time_next_gc = AppTime::time + TIME_GC;
  if ((unload || gc) && g_disable_count == 0) malloc_trim(0);
}

// Six hidden panels use up a full wait of 180 seconds.
void GCUtils::OnHidePanel() { g_time_next_gc -= kSecondsPerHiddenPanel; }

void GCUtils::ChangeGC(bool disable) { g_disable_count += disable ? 1 : -1; }

void GCUtils::CallNoGC(const std::function<void()>& func) {
  ChangeGC(true);
  // Lowers the counter again even when `func` throws.
  const ScopeExit enable([] { ChangeGC(false); });
  func();
}

}  // namespace dravik
