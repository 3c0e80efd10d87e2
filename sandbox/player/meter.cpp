/*
 * Takes two kinds of readings: what each frame costs and what the process holds. FrameMeter hangs
 * on the frame driver's two events: BeginFrame leaves its start readings in members, and EndFrame
 * subtracts them and files the differences in histograms, so the two must run in pairs on one
 * thread. Holdings is a snapshot of object counts and memory figures, and two snapshots are
 * compared with ChangesSince.
 */
#include "sandbox/player/meter.h"

#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "battle/control/fight_control.h"
#include "core/module/plugin_mm.h"
#include "platform/host/clock.h"
#include "platform/render/graphics.h"
#include "resource/cache/cache.h"
#include "sandbox/player/frame_driver.h"

namespace dravik::sandbox {
namespace {

std::chrono::nanoseconds ThreadCpuTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Words are compared whole, so the key needs its colon, as in "VmRSS:". The file gives kilobytes:
// 2048 comes back as 2.0, and a key that is not found as 0.
double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == key) status >> kilobytes;
  }
  return kilobytes / 1024;
}

/// What `VmRSS` counts, from the shorter file that is cheap enough to read after every frame.
double ResidentMegabytes() {
  static const double kPageMegabytes = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  // The second read overwrites the first, which is the total program size; the resident pages come
  // next.
  statm >> pages >> pages;
  return pages * kPageMegabytes;
}

}  // namespace

void Histogram::Add(int64_t value) {
  ++_counts[value];
  ++_count;
}

// The map runs in ascending order, so the first value whose running count reaches the share is the
// answer. With 1, 1, 5, 9 a share of 0.75 needs three: 1 brings two, 5 the third, so 5 is
// returned.
int64_t Histogram::Quantile(double share) const {
  int64_t seen = 0;
  for (const auto& [value, count] : _counts) {
    seen += count;
    if (static_cast<double>(seen) >= share * static_cast<double>(_count)) return value;
  }
  return 0;
}

void FrameMeter::OnConstructed() {
  Graphics::SetDryDrawing(true);
  FrameDriver::before_frame.Add({this, [this] { BeginFrame(); }});
  FrameDriver::after_frame.Add({this, [this] { EndFrame(); }});
}

void FrameMeter::BeginFrame() {
  _draw_calls_before = Graphics::DrawCallCount();
  _wall_before = std::chrono::steady_clock::now();
  _cpu_before = ThreadCpuTime();
}

void FrameMeter::EndFrame() {
  // Must precede both clock readings, or the wall time would miss the wait for the rasteriser.
  Graphics::Finish();
  const auto spent = ThreadCpuTime() - _cpu_before;
  const auto lasted = std::chrono::steady_clock::now() - _wall_before;
  peak_resident_mb = std::max(peak_resident_mb, ResidentMegabytes());
  // Frames in which time stands still for a download would flatter the figures.
  if (HostClock::UnscaledDeltaTime() == 0 || Graphics::IsRasterising() != _rasterised) return;
  if (!PluginMM::fight || !PluginMM::fight->Battle()) return;
  // Rounded up: 1200 ns count as 2 microseconds.
  microseconds.Add(std::chrono::ceil<std::chrono::microseconds>(spent).count());
  if (_rasterised) wall_microseconds.Add(std::chrono::ceil<std::chrono::microseconds>(lasted).count());
  draw_calls.Add(Graphics::DrawCallCount() - _draw_calls_before);
}

Holdings Holdings::Now() {
  // Read before CountByClass builds its map, so that heap_mb leaves the map out.
  const struct mallinfo2 heap = mallinfo2();
  return {.objects = LiveObjects::CountByClass(),
          .resident_mb = StatusMegabytes("VmRSS:"),
          .heap_mb = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
          .peak_resident_mb = StatusMegabytes("VmHWM:")};
}

Holdings Holdings::Settled() {
  // Freeing a dead object can send what it held to another cache's dead list, which may come earlier in the pass.
  constexpr int kMostPasses = 8;
  const auto cached = [] {
    int count = 0;
    for (const Ref<ICache>& cache : CacheManager2::GetAllCaches()) count += cache->CurCount();
    return count;
  };
  // Starting from -1 lets the first pass run. With 10 cached, then 6, then 6 again, it stops after
  // two passes.
  for (int pass = 0, before = -1; pass < kMostPasses && cached() != before; ++pass) {
    before = cached();
    CacheManager2::Optimize();
  }
  return Now();
}

int Holdings::ObjectCount() const {
  int total = 0;
  for (const auto& [name, count] : objects) total += count;
  return total;
}

std::string Holdings::ChangesSince(const Holdings& earlier) const {
  std::map<std::string, int> changes = objects;
  // A class missing from the later snapshot starts here at 0, so three objects that are gone show
  // as -3.
  for (const auto& [name, count] : earlier.objects) changes[name] -= count;
  Array<std::string> words;
  for (const auto& [name, change] : changes) {
    if (change != 0) words.push_back(Format("{0} {1}{2}", name, change > 0 ? "+" : "", change));
  }
  return Join(words, ", ");
}

}  // namespace dravik::sandbox
