// A summon's ten cards in flight with their trails and the aura behind them, against the same frames without effects.

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "platform/host/host.h"
#include "platform/render/graphics.h"
#include "resource/managers/partical_manager.h"
#include "sandbox/player/client_driver.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

/// Ten pieces of the forge, of every quality.
constexpr std::array<int32_t, 10> kPieces{22010105, 22010402, 22010302, 22010301, 22010201,
                                          22010101, 22010401, 22010104, 22010501, 22010101};

void LogIn() {
  static const bool done = [] {
    HomeClient();
    return true;
  }();
  (void)done;
}

/// Frames of the spread held in the air: with its nine trails and the aura (1), or with every effect taken back (0).
/// "draw_calls" counts a frame's draw calls.
void SummonTenSpread(benchmark::State& state) {
  LogIn();
  PluginMM::equip_summon->OnSummonTenHero(Make<PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP>([](auto& r) {
    auto& result = r.result.Ensure();
    for (int i = 0; i < kPieces.size(); ++i) {
      result.push_back(Make<PackGetEquip::GetOneEquip>([&](auto& e) {
        e.equip_id = kPieces[i];
        e.ch_equip_id = 9000 + i;
      }));
    }
    r.pool_id = 1;
  }));
  const auto cards = ClientDriver::WaitForPanel<EquipSummmonFanpaiPanel>();
  ClientDriver::WaitUntil("the flight", [&] { return cards->CanSpeedUp() && cards->TrailCount() == 9; });
  ClientDriver::RunFor(0.5);
  // The spread stays where the flight has brought it.
  cards->StopTasks();
  if (state.range(0) == 0) BaseMM::partical->ClearCache();
  for (int i = 0; i < 10; ++i) Host::RunFrame();
  const int64_t calls = Graphics::DrawCallCount();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) Host::RunFrame();
  }
  state.counters["draw_calls"] =
      static_cast<double>(Graphics::DrawCallCount() - calls) / static_cast<double>(state.iterations());
  cards->Hide();
  PluginMM::equip_summon->ShowBgPanel(false);
  ClientDriver::RunFor(0.5);
}
BENCHMARK(SummonTenSpread)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
