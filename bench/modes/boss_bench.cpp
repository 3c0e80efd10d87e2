// The activity boss's point board: how far each player moved since the window last closed, and the file that keeps
// the board as it was left; and the world boss's board redrawn at a reply, opened and scrolled.

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/samples.h"
#include "bench/support/windows.h"
#include "core/module/plugin_mm.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_model.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/world_boss_messages.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/server/game/game_server.h"
#include "tests/ui/panels/modes/active_boss_samples.h"
#include "tests/ui/panels/modes/world_boss_samples.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackPointRank;
using sandbox::ClientDriver;

/// The difficulty's board of `rows` players, each `shift` places below where the last one had them.
void HoldBoard(int32_t difficulty, int rows, int shift) {
  const Ref<B2C_GET_SCORE_RANK_INFO_NEW> board = SampleActiveBoard(difficulty);
  Array<Ref<pointRankData>>& list = *board->rank_list->rank_list_info->rank_list;
  list.clear();
  for (int i = 0; i < rows; ++i) list.push_back(RankedRow(i, rows, shift, &pointRankData::ch_name));
}

/// The board of `rows` players written to its file and read back, as the window's closing and opening do. Twice the
/// rows should cost at most 2.2 times as much.
void ActiveBossBoardFile(benchmark::State& state) {
  HomeClient();
  const int rows = static_cast<int>(state.range(0));
  HoldBoard(1, rows, 0);
  ActiveBossModel& model = *PluginMM::active_boss->model;
  Timings timings;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    model.SaveOldTopList(kSampleActivity, 1);
    benchmark::DoNotOptimize(model.GetOldTopList(kSampleActivity, 1));
    timings.Add(ThreadCpuTime() - start);
  }
  timings.Report(state);
}
BENCHMARK(ActiveBossBoardFile)->Arg(500)->Arg(1000)->Iterations(20)->Unit(benchmark::kMicrosecond);

/// A switch of the board's difficulty: the file of the board as last left read, and the board of `rows` rows redrawn
/// with how far each moved, on the rows already there. Twice the rows should cost at most 2.2 times as much.
void ActiveBossRankMoves(benchmark::State& state) {
  HomeClient();
  const int rows = static_cast<int>(state.range(0));
  SampleActivity();
  SampleActiveBosses();
  ActiveBossModel& model = *PluginMM::active_boss->model;
  for (const int32_t difficulty : {1, 2}) {
    HoldBoard(difficulty, rows, 0);
    model.SaveOldTopList(kSampleActivity, difficulty);
    HoldBoard(difficulty, rows, 7);
  }
  const Ref<ActiveBossTopListPanel> panel = ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
  ClientDriver::WaitUntil("the board", [&] {
    return panel->Visible() &&
           panel->FindChild<List>("view_stack/toplist/body/scroll_rect_info/content")->GetInnerDataList().size() ==
               rows;
  });
  const Weak<ToggleGroup> tabs = panel->FindChild<ToggleGroup>("view_stack/toplist/tap_group");
  const Weak<Toggle> levels[] = {panel->FindChild<Toggle>("view_stack/toplist/tap_group/level1"),
                                 panel->FindChild<Toggle>("view_stack/toplist/tap_group/level2")};
  Timings timings;
  int next = 1;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    tabs->SetToggleValue(levels[next], true, true);  // As a tap on the tab does.
    timings.Add(ThreadCpuTime() - start);
    next = 1 - next;
  }
  timings.Report(state);
  panel->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(ActiveBossRankMoves)->Arg(500)->Arg(1000)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

using namespace PackWorldBoss;

/// A board of `rows` players of five heroes each.
Ref<B2C_WORLD_BOSS_TOPLIST> WorldBossBoard(int rows) {
  return Make<B2C_WORLD_BOSS_TOPLIST>([&](auto& r) {
    for (int i = 0; i < rows; ++i) {
      r.toplist.Ensure().push_back(Make<HarmTopllist>([&](auto& e) {
        e.rank = i + 1;
        e.nick = Format("Player {0}", i);
        e.gang_title = "Ember Pact";
        e.evaluate = 3;
        e.harm = 100'000 - i;
        e.unique_key = Format("p{0}", i);
        e.heros = FiveHeroes(40);
      }));
    }
    r.timestamp = 0;
    r.harm = 0;
    r.rank = 0;
    r.next_evaluate_harm = 0;
    r.evaluate = -1;
    r.total = rows;
  });
}

/// The world boss's screen over a board of 100 players of five heroes, redrawn at a reply that repeats the board: the
/// rows in view are drawn again on the items they have, and none is built.
void WorldBossBoardRedraw(benchmark::State& state) {
  HomeClient();
  SampleWorldBoss();
  const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
  const Ref<B2C_WORLD_BOSS_TOPLIST> board = WorldBossBoard(static_cast<int>(state.range(0)));
  // After the sandbox's own answers to the screen's first requests.
  ClientDriver::WaitUntil("the screen", [&] { return panel->Visible(); });
  ClientDriver::RunFor(1);
  const Weak<List> list = panel->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content");
  const auto reply = [&] { OpcodeMap::DispatchProbuf(ToInt(B2C_WORLD_BOSS_TOPLIST::kOpcode), board); };
  reply();
  ClientDriver::WaitUntil("the board",
                          [&] { return panel->Visible() && list->GetInnerDataList().size() == state.range(0); });
  const AllocationCounter allocations(state);
  Timings timings;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    reply();
    timings.Add(ThreadCpuTime() - start);
  }
  timings.Report(state);
  state.counters["rows"] = list->GetInnerDataList().size();
  panel->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(WorldBossBoardRedraw)->Arg(100)->Iterations(20)->Unit(benchmark::kMicrosecond);

/// The world boss's screen over a damage board of 1,000 players, which the sandbox sends at each opening.
Window WorldBossScreen() {
  constexpr int kRows = 1000;
  SampleWorldBoss();
  HomeClient().sandbox.game.On<C2B_WORLD_BOSS_TOPLIST>(
      [board = WorldBossBoard(kRows)](sandbox::Session& session, const Ref<C2B_WORLD_BOSS_TOPLIST>&) {
    session.Send(board);
  });
  static Weak<WorldBossMainPanel> panel;
  const auto list = [] { return panel->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content"); };
  return {.open = [] { panel = WorldBossMainPanel::ShowPanel(); }, .shown = [list] {
    return panel && panel->Visible() && list()->GetInnerDataList().size() == kRows;
  }, .list = [list] { return list()->sceneObject()->Parent(); }, .close = [] { panel->Hide(); }};
}
BENCHMARK_CAPTURE(OpenWindow, world_boss_board, WorldBossScreen)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollWindow, world_boss_board, WorldBossScreen)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
