// The tower's hero choice over a large roster: its refill at a hero's change, and a frame that finds the columns as
// they were.

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/samples.h"
#include "core/module/plugin_mm.h"
#include "data/defs/mode_defs.h"
#include "features/babel/babel_messages.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackBabel;
using sandbox::ClientDriver;

constexpr int32_t kRewardFloor = 3;
constexpr int32_t kHalfHealth = 5000;

/// A roster of `count` heroes, each at half its health in the tower, and the reward floor's offer of healing two.
Ref<BabelSelectHeroPanel> ShowHealingOffer(int count) {
  HomeClient();
  GiveRoster(count);
  OpcodeMap::DispatchProbuf(ToInt(M2C_BABEL_INFO::kOpcode), Make<M2C_BABEL_INFO>([&](auto& r) {
    r.level = kRewardFloor;
    r.max_level = kRewardFloor;
    for (int32_t hero = 1; hero <= count; ++hero) r.heros_hp.Ensure().Set(hero, kHalfHealth);
    r.next_refresh = 0;
    r.is_open = 1;
  }));
  const Ref<BabelSelectHeroPanel> panel = BabelSelectHeroPanel::ShowPanel(Make<Restore>([](auto& r) {
    r.type = BabelDefs::RESTORE_TYPE_SOME_HP;
    r.target_num = 2;
    r.value = 2000;
    r.index = 2;
  }));
  ClientDriver::WaitUntil("the hero choice", [&] { return panel->Visible(); });
  return panel;
}

/// The refill that a hero's change brings: every hero weighed, sorted and laid into rows. Twice the heroes should
/// cost at most 2.5 times as much.
void BabelSelectHeroRefill(benchmark::State& state) {
  const Ref<BabelSelectHeroPanel> panel = ShowHealingOffer(static_cast<int>(state.range(0)));
  Timings timings;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    PluginMM::hero->model->OnHeroUpdate.Invoke(0, nullptr, nullptr);
    timings.Add(ThreadCpuTime() - start);
  }
  timings.Report(state);
  state.counters["rows"] = static_cast<double>(panel->FindChild<List>("herolist")->GetInnerDataList().size());
  panel->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(BabelSelectHeroRefill)->Arg(250)->Arg(500)->Iterations(20)->Unit(benchmark::kMicrosecond);

/// A frame of the hero choice whose width has not changed: it measures the columns and allocates nothing.
void BabelSelectHeroFrame(benchmark::State& state) {
  const Ref<BabelSelectHeroPanel> panel = ShowHealingOffer(500);
  const Weak<List> rows = panel->FindChild<List>("herolist");
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(HeroPanel::GetShowCol(rows, BabelSelectHeroPanel::default_col));
  panel->Hide();
}
BENCHMARK(BabelSelectHeroFrame);

}  // namespace
}  // namespace dravik
