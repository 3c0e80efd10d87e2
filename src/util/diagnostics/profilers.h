#pragma once

#include "core/log/log.h"
#include "core/time/stopwatch.h"

namespace dravik {

/// Checks that named sections are balanced, and gives the memory figures in bytes.
namespace MyProfiler {

void BeginSample(std::string_view name);
/// An empty name closes whatever is open.
void EndSample(std::string_view name = {});
/// The number of open sections.
int GetSample();
void CheckSample(int count);

// The platform has no recording profiler, so its switches are only kept.
inline constexpr bool supported = false;
inline bool enabled = false;
inline bool& enableBinaryLog = enabled;
inline std::string logFile;
inline int32_t maxUsedMemory = 0;

/// An estimate of the bytes that a texture's pixels or a mesh's vertices take; 0 for any other object.
int64_t GetRuntimeMemorySizeLong(const Ref<Object>& object);

// The process has one heap, so the managed and the total figures are the same.
int64_t GetTotalAllocatedMemoryLong();
int64_t GetTotalReservedMemoryLong();
inline int64_t GetTotalUnusedReservedMemoryLong() {
  return GetTotalReservedMemoryLong() - GetTotalAllocatedMemoryLong();
}
inline int64_t GetManagedHeapSizeLong() { return GetTotalReservedMemoryLong(); }
inline int64_t GetManagedUsedSizeLong() { return GetTotalAllocatedMemoryLong(); }
inline int64_t usedHeapSizeLong() { return GetTotalAllocatedMemoryLong(); }

inline float elapsedMilliSecond(const Stopwatch& recorder) {
  return std::chrono::duration<float, std::milli>(recorder.Elapsed()).count();
}

}  // namespace MyProfiler

/// The memory figures at one moment, or the difference between two.
class MemState {
 public:
  MemState();
  MemState(int64_t managed, int64_t allocated, int64_t reserved)
      : _managed(managed), _allocated(allocated), _reserved(reserved) {}

  MemState operator-(const MemState& other) const;
  std::string ToString() const { return Format("{0},{1}/{2}", _managed, _allocated, _reserved); }

 private:
  int64_t _managed;
  int64_t _allocated;
  int64_t _reserved;
};

/// Nested sections that log an error when they take too long.
namespace TimeProfiler {

void Begin();
void EndWithText(int64_t time_limit_ms, std::string_view text);
void End(int64_t time_limit_ms, std::string_view format, const auto&... args) {
  EndWithText(time_limit_ms, LogText(format, args...));
}
void ResetState();

}  // namespace TimeProfiler

namespace TimeTester {

/// Calls once to warm up, then `loops` times; returns the milliseconds of those.
int64_t RunTest(std::string_view title, const std::function<void()>& func, int loops);

}  // namespace TimeTester

/// A stopwatch for a scope, to be read in a debugger.
class TimeWatch {
 public:
  explicit TimeWatch(std::string info) : _info(std::move(info)) { _stopwatch.Start(); }
  void Dispose() { _stopwatch.Stop(); }

 private:
  std::string _info;
  Stopwatch _stopwatch;
};

/// Watches objects that should soon be freed.
namespace LeakManager {

struct Item {
  Weak<Object> wr;
  std::string stack;  ///< Where the watch was added.
};

void AddWatch(const Weak<Object>& object);
void RemoveExpired();
/// Logs those that are still alive.
void Dump();
const Array<Item>& AllList();

}  // namespace LeakManager
}  // namespace dravik
