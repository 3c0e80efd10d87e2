#include <benchmark/benchmark.h>

#include "bench/support/home_client.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event/roll_comp.h"
#include "features/activity/event_control.h"
#include "resource/loading/download_item_manager.h"
#include "resource/update/version_loader_control.h"
#include "sandbox/player/client_driver.h"
#include "tests/support/allocations.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

/// The sample events, then copies of the first up to `rows`.
void GrowEvents(int rows) {
  auto& list = DB::EventBaseList;
  const Ref<entity::EventBase> first = list[0];
  for (int id = 1000; list.size() < rows; ++id) {
    const auto copy = ConvertUtils::CopyProbufFields(first, New<entity::EventBase>());
    copy->id = id;
    list.push_back(copy);
    DB::EventBaseMap.Set(id, copy);
  }
}

/// An offer of the table's last three rows, so that each reel spins past most of its cycle.
void OfferTheLastRows() {
  const auto data = New<EventData>();
  data->timeout = TimeUtils::GetServerTimeSec() + 3600;
  const auto& rows = DB::EventBaseList;
  for (int i = rows.size() - 3; i < rows.size(); ++i) {
    const auto entry = New<EventDetail>();
    entry->id = rows[i]->id;
    entry->challenge_time = 1;
    data->events.push_back(entry);
  }
  PluginMM::event_tollgate->model->event_data = data;
}

/// Three reels over a table of `rows` events, each spun to a slot's event and stepped frame by frame until it
/// stops, as a roll plays them: a spin's frames should cost the same however long the table, within 1.2 times.
/// "rebuilds" counts the reels' rebuilds of their rows a spin, which happen only as the first visible row changes,
/// and "allocs_between" the allocations of the frames without one, which should be none.
void EventReelSpin(benchmark::State& state) {
  ClientDriver& client = HomeClient();
  GrowEvents(static_cast<int>(state.range(0)));
  OfferTheLastRows();
  const Ref<EventPanel> window = ShowNew<EventPanel>();
  ClientDriver::WaitUntil("the window", [&] { return window->Visible(); });
  // The window's own list request would answer with the sandbox's offer: the test's stays.
  client.Step(10);
  // The files that the background download fetches in the first seconds after login, and the models it brings, are
  // written and loaded meanwhile: a player who waits at the window sees none of that in its frames.
  ClientDriver::WaitUntil("the downloads", [] {
    return !BaseMM::versionloader->IsDownloadingInBackground() && DownloadItemManager::LoadingCount() == 0;
  });
  OfferTheLastRows();
  const Array<Weak<RollComp>>& reels = window->Reels();
  Timings timings;
  int64_t rebuilds = 0;
  int64_t allocs_between = 0;
  int64_t frames_between = 0;
  for (auto _ : state) {
    const auto& events = PluginMM::event_tollgate->model->event_data->events;
    for (int n = 0; n < 3; ++n) reels[n]->MoveToItem(Value(events[n]->baseinfo()), false);
    for (int n = 0; n < 3; ++n) reels[n]->MoveToItem(Value(DB::EventBaseList[n]), true);
    int before = 0;
    for (const auto& reel : reels) before += reel->RebuildCount();
    while (reels.Any([](const Weak<RollComp>& reel) { return reel->startMove; })) {
      int frame_start = 0;
      for (const auto& reel : reels) frame_start += reel->RebuildCount();
      const int64_t allocs = AllocationsSoFar();
      const auto start = ThreadCpuTime();
      ClientDriver::Step(1);
      const auto spent = ThreadCpuTime() - start;
      // Taken before the timings' own list grows.
      const int64_t allocated = AllocationsSoFar() - allocs;
      timings.Add(spent);
      int frame_end = 0;
      for (const auto& reel : reels) frame_end += reel->RebuildCount();
      if (frame_end == frame_start) {
        allocs_between += allocated;
        ++frames_between;
      }
    }
    int after = 0;
    for (const auto& reel : reels) after += reel->RebuildCount();
    rebuilds += after - before;
  }
  state.counters["rebuilds"] = benchmark::Counter(static_cast<double>(rebuilds), benchmark::Counter::kAvgIterations);
  state.counters["allocs_between"] =
      frames_between > 0 ? static_cast<double>(allocs_between) / static_cast<double>(frames_between) : 0;
  timings.Report(state);
  window->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(EventReelSpin)->Arg(50)->Arg(500)->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
