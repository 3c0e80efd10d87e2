#pragma once

#include "base/base.h"

namespace dravik::sandbox {

/// Counts whole numbers by value, so that a long run takes no more memory than a short one.
class Histogram {
 public:
  void Add(int64_t value);
  int64_t Count() const { return _count; }
  /// The least value that this share of all does not exceed; 0 without any.
  int64_t Quantile(double share) const;

 private:
  std::map<int64_t, int64_t> _counts;
  int64_t _count = 0;
};

/// Measures the frames that `FrameDriver` runs during battles, for as long as it lives: those drawn dry, whose CPU time
/// is this thread's with batching but without the rasteriser; or, when `rasterised`, those drawn in full, whose CPU
/// time includes the driver's work on this thread and whose wall time lasts until the rasteriser has finished.
class FrameMeter : public Object {
 public:
  explicit FrameMeter(bool rasterised) : _rasterised(rasterised) {}

  Histogram microseconds;
  /// Only when rasterised.
  Histogram wall_microseconds;
  Histogram draw_calls;
  /// The most that the process held after any frame, battle or not. The kernel's high-water mark alone can read less
  /// than a resident size taken earlier: it is raised lazily, and a peak that is given back in between can be missed.
  double peak_resident_mb = 0;

 private:
  void OnConstructed() override;
  void BeginFrame();
  void EndFrame();

  bool _rasterised;
  std::chrono::nanoseconds _cpu_before{};
  std::chrono::steady_clock::time_point _wall_before;
  int64_t _draw_calls_before = 0;
};

/// What the process holds at one moment. Objects count from `LiveObjects::StartCounting`.
struct Holdings {
  static Holdings Now();
  /// First frees what waits in the caches' dead lists, as their periodic pass would within seconds, so that the count
  /// does not depend on how long ago the last battle ended.
  static Holdings Settled();

  int ObjectCount() const;
  /// "Class +2, Other -1"; empty when there is no difference.
  std::string ChangesSince(const Holdings& earlier) const;

  std::map<std::string, int> objects;
  double resident_mb = 0;
  /// What the allocator has handed out and not had back: resident memory that grows while this stays is memory that
  /// the allocator keeps for reuse.
  double heap_mb = 0;
  double peak_resident_mb = 0;
};

}  // namespace dravik::sandbox
