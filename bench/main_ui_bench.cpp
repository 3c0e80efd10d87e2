#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "sandbox/player/client_driver.h"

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

}  // namespace
}  // namespace dravik
