// The expeditions' windows: the task's picker over many heroes, and the guild's expeditions tab between the seconds of
// its countdowns.

#include <algorithm>

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/samples.h"
#include "bench/support/windows.h"
#include "core/module/plugin_mm.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/hero/hero_messages.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_expore_task_panel.h"
#include "features/island/island_expore_toplist_panel.h"
#include "features/island/island_messages.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/server/heroes/sample_lenders.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackIslandExplore;
using sandbox::ClientDriver;

constexpr int32_t kFreeIsland = 10112;
constexpr int32_t kIdleTeam = 1;

void Push(const Ref<IPBData>& reply, int32_t opcode) { OpcodeMap::DispatchProbuf(opcode, reply); }

/// The guild window on its expeditions tab, joining a guild the first time.
Ref<GangMainPanel> OpenExpeditions() {
  if (const Ref<GangMainPanel> shown = UIManager::FindPanel<GangMainPanel>(); shown && shown->Visible()) return shown;
  const Ref<GangMainPanel> guild = sandbox::Roads::OpenGuildTab(HomeClient(), "gang_expedition");
  ClientDriver::WaitUntil("the islands", [] { return PluginMM::island->model->ExploreInfo != nullptr; });
  ClientDriver::RunFor(0.5);
  return guild;
}

/// `count` heroes on offer, each of another lender, a tenth of them resting.
void OfferHeroes(int count) {
  const auto reply = sandbox::SampleLenders(count);
  Push(reply, ToInt(reply->kOpcode));
}

/// The picker's redraw over `range(0)` own heroes and a third as many on offer, each card asking whether its hero
/// rests: twice the heroes should cost at most 2.2 times as much.
void PickerRedraw(benchmark::State& state, bool offered) {
  const int own = static_cast<int>(state.range(0));
  // Logged in first: a roster pushed before the client's start finds no one to take it.
  HomeClient();
  GiveRoster(own);
  OpenExpeditions();
  const Ref<IslandExporeTaskPanel> task = ShowNew<IslandExporeTaskPanel>(kFreeIsland, kIdleTeam);
  ClientDriver::WaitUntil("the task", [&] { return task->Visible(); });
  // After the sandbox's own list of the heroes on offer, which would take the place of these.
  ClientDriver::RunFor(1);
  OfferHeroes(own / 3);
  ClientDriver::Tap(task->FindChild(offered ? "hero_item_4" : "hero_item_1"));
  ClientDriver::WaitUntil("the picker", [&] { return !task->Picker()->ShowHeroList().empty(); });
  Timings timings;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    task->Picker()->updateview();
    timings.Add(ThreadCpuTime() - start);
  }
  state.counters["heroes"] = static_cast<double>(task->Picker()->ShowHeroList().size());
  timings.Report(state);
  task->Hide();
  ClientDriver::Step(5);
}
void OfferedHeroesPicker(benchmark::State& state) { PickerRedraw(state, true); }
void OwnHeroesPicker(benchmark::State& state) { PickerRedraw(state, false); }
BENCHMARK(OfferedHeroesPicker)->Arg(150)->Arg(300)->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(OwnHeroesPicker)->Arg(150)->Arg(300)->Iterations(30)->Unit(benchmark::kMicrosecond);

/// The offered heroes' picker over 50 and then 100 heroes on offer, in turns, each opened afresh and its redraw timed
/// at its best of three: both counts see the same load on the machine, which two benchmarks minutes apart do not.
/// "ratio" is the median of 100 over the median of 50.
void OfferedHeroesPickerInTurns(benchmark::State& state) {
  constexpr int kFew = 50;
  HomeClient();
  GiveRoster(3 * 2 * kFew);
  OpenExpeditions();
  Timings few;
  Timings many;
  double heroes = 0;
  for (auto _ : state) {
    for (const int offered : {kFew, 2 * kFew}) {
      const Ref<IslandExporeTaskPanel> task = ShowNew<IslandExporeTaskPanel>(kFreeIsland, kIdleTeam);
      ClientDriver::WaitUntil("the task", [&] { return task->Visible(); });
      // After the sandbox's own list of the heroes on offer, which would take the place of these.
      ClientDriver::RunFor(1);
      OfferHeroes(offered);
      ClientDriver::Tap(task->FindChild("hero_item_4"));
      ClientDriver::WaitUntil("the picker", [&] { return !task->Picker()->ShowHeroList().empty(); });
      auto best = std::chrono::nanoseconds::max();
      for (int run = 0; run < 3; ++run) {
        const auto start = ThreadCpuTime();
        task->Picker()->updateview();
        best = std::min(best, ThreadCpuTime() - start);
      }
      (offered == kFew ? few : many).Add(best);
      heroes = static_cast<double>(task->Picker()->ShowHeroList().size());
      task->Hide();
      ClientDriver::Step(5);
    }
  }
  ReportInTurns(state, few, many);
  state.counters["heroes"] = heroes;
}
BENCHMARK(OfferedHeroesPickerInTurns)->Iterations(15)->Unit(benchmark::kMicrosecond);

/// Frames of the shown tab with both open islands counting down (1) or none (0), within one second of the countdowns:
/// the countdowns write nothing and allocate nothing. The counter is the whole frame's, so the two are compared.
void ExpeditionTabFrames(benchmark::State& state) {
  OpenExpeditions();
  // The icons that the guild's joining sent flying land first: their landing is no frame of the tab's.
  ClientDriver::RunFor(3);
  const int32_t exploring = state.range(0) == 1 ? 2 : 1;
  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto list = Make<M2C_GET_ISLAND_LIST_INFO>([&](auto& r) {
    const auto island = [](int32_t id, int32_t team) {
      return Make<IslandList>([&](auto& i) {
        i.island_id = id;
        i.unlock = 1;
        i.team_id = team;
        i.task_id = 1;
      });
    };
    const auto team = [&](int32_t id) {
      return Make<TeamList>([&](auto& t) {
        t.team_id = id;
        t.state = exploring;
        t.hero_id = 10101;
        t.explore_expire_time = now + 7200;
        t.ch_hero_id_list = Array<int32_t>{1, 2, 3};
      });
    };
    r.island_list = exploring == 2 ? Array{island(10111, 1), island(kFreeIsland, 2)}
                                   : Array{island(10111, 0), island(kFreeIsland, 0)};
    r.team_list = Array{team(1), team(2)};
    r.explore_point = 80;
  });
  Push(list, ToInt(list->kOpcode));
  FramesWithinASecond(state);
}
BENCHMARK(ExpeditionTabFrames)->Arg(0)->Arg(1)->Iterations(10);

/// The expedition's board of 1,000 lent heroes.
Window LentHeroesBoard() {
  constexpr int kRows = 1000;
  PluginMM::island->model->Toplist = Repeated<PackIslandExplore::HelpToplist>::Make();
  for (int i = 0; i < kRows; ++i) {
    PluginMM::island->model->Toplist->push_back(Make<PackIslandExplore::HelpToplist>([&](auto& row) {
      row.hero_id = 10101;
      row.rank = i + 1;
      row.help_nums = kRows - i;
      row.like_nums = i % 50;
      row.nick = Format("Player {0}", i);
      row.gang = "";
      row.unique_key = Format("p{0}", i);
      row.hero_level = 40;
      row.ch_hero_id = 2900 + i;
    }));
  }
  const auto list = [] { return FindOne<IslandExporeToplistPanel>()->FindChild<List>("content"); };
  return {.open = [] { ShowOne<IslandExporeToplistPanel>(); }, .shown = [list] {
    const Ref<IslandExporeToplistPanel> panel = FindOne<IslandExporeToplistPanel>();
    return panel && panel->Visible() && list()->GetInnerDataList().size() == kRows;
  }, .list = [list] { return list()->sceneObject()->Parent(); }, .close = [] {
    FindOne<IslandExporeToplistPanel>()->Hide();
  }};
}
BENCHMARK_CAPTURE(OpenWindow, lent_heroes_board, LentHeroesBoard)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollWindow, lent_heroes_board, LentHeroesBoard)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
