#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/windows.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/main_ui/strips/op_active_logic.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

/// One logged-in client for the whole run.
void LogIn() {
  static const bool done = [] {
    HomeClient();
    return true;
  }();
  (void)done;
}

constexpr auto kTown = MainUIMode::MainCity;
constexpr auto kTownAndTeam = static_cast<MainUIMode>(ToInt(MainUIMode::MainCity) | ToInt(MainUIMode::NAVIGATION));

void Show(MainUIMode mode) {
  const Ref<MainUIPanel> screen = PluginMM::mainUI->mainui_panel;
  screen->ShowPanel(mode);
  ClientDriver::WaitUntil("the main screen", [&] { return screen->Visible(); });
}

int LiveCount() {
  int count = 0;
  for (const auto& [type, alive] : LiveObjects::CountByClass()) count += alive;
  return count;
}

/// Each change of mode builds the main screen anew; what stays alive must not grow with the changes.
void MainUiReshow(benchmark::State& state) {
  LogIn();
  for (int i = 0; i < 10; ++i) Show(i % 2 ? kTown : kTownAndTeam);
  // While the server owes an answer the connecting tips show, and a window built in the middle of the count would
  // pass for growth. Home's unanswered reports once left the keep-alive owing one about five seconds after login, and
  // the tips came then; they no longer do, and the scene hides the tips at each frame that owes nothing. So the count
  // starts once that moment has passed, with the tips' window built if it came.
  ClientDriver::RunFor(6);
  LiveObjects::StartCounting();
  int growth = 0;
  for (auto _ : state) {
    const int before = LiveCount();
    for (int i = 0; i < 100; ++i) Show(i % 2 ? kTown : kTownAndTeam);
    growth = LiveCount() - before;
  }
  state.counters["objects_grown"] = growth;
}
BENCHMARK(MainUiReshow)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A change of the bag while the top-right bar is shown.
void TopRightRefresh(benchmark::State& state) {
  LogIn();
  Show(kTown);
  MyEvent<>& update = PluginMM::package->model->OnRecvPackageUpdate;
  update.Invoke();
  const AllocationCounter allocations(state);
  for (auto _ : state) update.Invoke();
}
BENCHMARK(TopRightRefresh);

/// The bar's own share of it.
void TopRightRules(benchmark::State& state) {
  LogIn();
  Show(kTown);
  TopRightLogic& bar = *PluginMM::mainUI->topright;
  bar.HandleEventPoolListUpdate();
  const AllocationCounter allocations(state);
  for (auto _ : state) bar.HandleEventPoolListUpdate();
}
BENCHMARK(TopRightRules);

/// The period activities' list as the server sends it: every activity of the table running for a week from a minute
/// ago, or none.
void SendActivities(bool running) {
  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto list = Make<PackActive::M2C_GET_ACTIVE_ENTRACE_INFO>([&](auto& r) {
    r.active_list = Repeated<PackActive::ActiveList>::Make();
    if (!running) return;
    for (const auto& row : DB::ActiveEntraceBaseList) {
      r.active_list->push_back(Make<PackActive::ActiveList>([&](auto& entry) {
        entry.active_id = row->id;
        entry.entrace_time = now - 120;
        entry.entrace_time_second = now - 60;
        entry.start_time = now - 60;
        entry.end_time = now + 7 * 86'400;
        entry.left_time = now + 8 * 86'400;
      }));
    }
  });
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
}

/// Home's strip of the running activities: the list's arrival with every activity running draws an entrance for each,
/// and a list without any empties it. The strip does not scroll.
Window ActivityStrip() {
  const auto strip = [] { return PluginMM::mainUI->mainui_panel->op_activity->FindChild<List>("list"); };
  return {.open = [] { SendActivities(true); }, .shown = [strip] {
    return strip()->ItemCount() == static_cast<int>(DB::ActiveEntraceBaseList.size());
  }, .list = [strip] { return strip()->sceneObject(); }, .close = [] { SendActivities(false); }};
}
BENCHMARK_CAPTURE(OpenWindow, activities, ActivityStrip)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Home's frames with every activity's entrance and its countdown on the strip.
void ActivityStripFrame(benchmark::State& state) {
  RestAtHome();
  const Window strip = ActivityStrip();
  strip.open();
  ClientDriver::WaitUntil("the entrances", strip.shown);
  ClientDriver::Step(60);
  FrameMeter frames;
  for (auto _ : state) frames.Run();
  frames.Report(state);
  strip.close();
  ClientDriver::Step(5);
}
BENCHMARK(ActivityStripFrame)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
