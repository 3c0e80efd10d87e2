/*
 * Keeps the records behind several development aids: a stack of named samples, a stack of timed
 * sections and a list of watched objects, next to heap figures taken from `Device`. An end call
 * applies to the latest open entry, so begin and end calls must nest. The state is plain
 * file-level data without a lock, so it belongs to one thread at a time.
 */
#include "util/diagnostics/profilers.h"

#include "platform/host/device.h"
#include "platform/render/mesh.h"
#include "platform/render/textures/texture.h"
#include "util/diagnostics/my_expception.h"

namespace dravik {
namespace {

constexpr int kListedSections = 20;

Array<std::string> g_open_samples;
Array<std::string> g_closed_samples;
Stopwatch g_section_clock;
Array<int64_t> g_section_starts;
Array<LeakManager::Item> g_watched;

void Complain(std::string text, const Array<std::string>& sections) {
  for (const std::string& section : sections | std::views::take(kListedSections)) text += Format("  {0}\n", section);
  HostLog::Error(text);
}

}  // namespace

// The newest sample goes to the front, so `front()` is the innermost one and `Complain` lists from
// the inside out.
void MyProfiler::BeginSample(std::string_view name) { g_open_samples.Insert(0, std::string(name)); }

void MyProfiler::EndSample(std::string_view name) {
  if (g_open_samples.empty()) return Complain("检测到 EndSample 调用太多!!\n", g_closed_samples);
  // A wrong name closes nothing. With "B" open inside "A", `EndSample("A")` only logs, and both
  // stay open.
  if (!name.empty() && name != g_open_samples.front()) {
    return HostLog::Info(Format("EndSample, 不匹配! name:{0}, peek:{1}", name, g_open_samples.front()));
  }
  g_closed_samples.push_back(g_open_samples.RemoveAt(0));
  // Closed names are kept for the report of a surplus `EndSample`; beyond 20 the oldest goes.
  if (g_closed_samples.size() > kListedSections) g_closed_samples.RemoveAt(0);
}

int MyProfiler::GetSample() { return g_open_samples.size(); }

void MyProfiler::CheckSample(int count) {
  if (count != GetSample()) Complain("检测到 BeginSample/EndSample 调用次数不匹配!", g_open_samples);
}

int64_t MyProfiler::GetRuntimeMemorySizeLong(const Ref<Object>& object) {
  if (const auto texture = As<Texture>(object)) return sizeof(Color32) * texture->width() * texture->height();
  const auto mesh = As<Mesh>(object);
  // Vertices plus three 32-bit indices for each triangle, so two triangles add 24 bytes.
  return mesh ? sizeof(Vertex) * mesh->positions.size() + 3 * sizeof(int32_t) * mesh->TriangleCount() : 0;
}

int64_t MyProfiler::GetTotalAllocatedMemoryLong() { return Device::HeapUsedBytes(); }

int64_t MyProfiler::GetTotalReservedMemoryLong() { return Device::HeapReservedBytes(); }

MemState::MemState()
    : MemState(MyProfiler::GetManagedUsedSizeLong(), MyProfiler::GetTotalAllocatedMemoryLong(),
               MyProfiler::GetTotalReservedMemoryLong()) {}

MemState MemState::operator-(const MemState& other) const {
  return {_managed - other._managed, _allocated - other._allocated, _reserved - other._reserved};
}

void TimeProfiler::Begin() {
  // Only the outermost section restarts the clock. Nested ones store their start as a reading of
  // that same clock: an inner section begun at 40 ms and ended at 100 ms has used 60.
  if (g_section_starts.empty()) StopwatchUtils::ResetAndStart(g_section_clock);
  g_section_starts.push_back(g_section_clock.ElapsedMilliseconds());
}

void TimeProfiler::EndWithText(int64_t time_limit_ms, std::string_view text) {
  if (g_section_starts.empty()) return Log::LogError("没有调用 Begin");
  const int64_t used = g_section_clock.ElapsedMilliseconds() - g_section_starts.back();
  g_section_starts.pop_back();
  // Reaching the limit is enough, so a limit of 0 reports every section.
  if (used >= time_limit_ms)
    HostLog::Error(Format("TimeProfiler, limit:{0}, used:{1}, msg:{2}", time_limit_ms, used, text));
}

// Forgets sections left open; the next `Begin` then finds the stack empty and restarts the clock.
void TimeProfiler::ResetState() { g_section_starts.clear(); }

int64_t TimeTester::RunTest(std::string_view title, const std::function<void()>& func, int loops) {
  func();
  Stopwatch stopwatch;
  stopwatch.Start();
  for (int i = 0; i < loops; ++i) func();
  // The total of the loops, not the mean of one call.
  return stopwatch.ElapsedMilliseconds();
}

void LeakManager::AddWatch(const Weak<Object>& object) {
  // Frame 0 is `GetFramesDesc` and frame 1 is this function, so the kept trace starts at the
  // caller.
  constexpr int kOwnFrames = 2;
  constexpr int kKeptFrames = 30;
  g_watched.push_back({object, MyExpception::GetFramesDesc(kOwnFrames, kKeptFrames, false)});
}

void LeakManager::RemoveExpired() {
  g_watched.RemoveIf([](const Item& item) { return !item.wr; });
}

void LeakManager::Dump() {
  std::string text = "LeakManager.Dump\n";
  for (const Item& item : g_watched) {
    // Expired entries stay listed until `RemoveExpired`, and there is no object left to ask for a
    // type name.
    if (item.wr) text += Format("  {0}, stack:{1}\n", item.wr->TypeName(), item.stack);
  }
  HostLog::Info(text);
}

const Array<LeakManager::Item>& LeakManager::AllList() { return g_watched; }

}  // namespace dravik
