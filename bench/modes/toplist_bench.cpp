#include <set>

#include "bench/support/home_client.h"
#include "bench/support/windows.h"
#include "core/module/plugin_mm.h"
#include "features/toplist/toplist_control.h"
#include "features/toplist/toplist_detail_panel.h"
#include "features/toplist/toplist_messages.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackToplist;
using sandbox::ClientDriver;

/// A board of `rows` players, fresh for an hour, so that it is not asked while the window shows.
Ref<B2C_TOPLIST_GET> BoardOf(int32_t sort_id, int rows) {
  return Make<B2C_TOPLIST_GET>([&](auto& r) {
    r.sort_id = sort_id;
    r.start_rank = 1;
    r.num = 100;
    r.my_rank = 3;
    r.next_up_time = TimeUtils::GetServerTimeSec() + 3600;
    r.total_num = rows;
    r.my_desc = sort_id == ToplistControl::kArena ? "2,1200" : "111040";
    r.unique_key = "";
    r.toplist = Repeated<ToplistMember>::Make();
    r.gang_list = Repeated<ToplistGang>::Make();
    for (int i = 1; i <= rows; ++i) {
      r.toplist->push_back(Make<ToplistMember>([&](auto& m) {
        m.gcid = uint64_t(i);
        m.rank = static_cast<uint8_t>(std::min(i, 255));
        m.ch_nick = Format("Player {0}", i);
        m.desc = sort_id == ToplistControl::kArena ? "3,1800" : "111040";
        m.unique_key = Format("p{0}", i);
        m.last_rank = static_cast<uint8_t>(std::min(i + 1, 255));
      }));
      r.gang_list->push_back(Make<ToplistGang>([&](auto& g) {
        g.gang_id = i;
        g.gang_score = 1000 - i;
        g.badge_id = 1;
        g.title = Format("Guild {0}", i);
        g.rank = static_cast<uint8_t>(std::min(i, 255));
      }));
    }
  });
}

void Push(const Ref<B2C_TOPLIST_GET>& board) { OpcodeMap::DispatchProbuf(ToInt(board->kOpcode), board); }

/// Every kind cached with `rows` players.
void CacheBoards(int rows) {
  for (int32_t sort_id = ToplistControl::kCampaign; sort_id <= ToplistControl::kGuild; ++sort_id) {
    Push(BoardOf(sort_id, rows));
  }
}

/// The redraw of the shown board of `rows` rows, which a tab switch and a new board both run, on the rows in view.
/// Twice the rows should cost at most 2.2 times as much; "rows_built" counts the rows that the redraws and a second
/// showing of the window build beyond the first showing's.
void BoardTabSwitch(benchmark::State& state) {
  HomeClient();
  const int rows = static_cast<int>(state.range(0));
  CacheBoards(rows);
  PluginMM::toplist->ShowToplist(ToplistControl::kArena);
  const Ref<ToplistDetailPanel> panel = ClientDriver::WaitForPanel<ToplistDetailPanel>();
  ClientDriver::WaitUntil("the rows",
                          [&] { return panel->FindChild<List>("content")->GetInnerDataList().size() == rows; });
  const auto items = [&] {
    std::set<SceneObject*> seen;
    for (const auto& item : panel->FindChild("content")->Children()) seen.insert(item.get());
    return seen;
  };
  const std::set<SceneObject*> first = items();
  Array<Ref<B2C_TOPLIST_GET>> boards;
  for (int i = 0; i < state.max_iterations; ++i) boards.push_back(BoardOf(ToplistControl::kArena, rows));
  Timings timings;
  int next = 0;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    Push(boards[next++]);
    timings.Add(ThreadCpuTime() - start);
  }
  panel->Hide();
  ClientDriver::Step(5);
  PluginMM::toplist->ShowToplist(ToplistControl::kArena);
  ClientDriver::WaitUntil("shown again", [&] { return panel->Visible(); });
  int built = 0;
  for (SceneObject* item : items()) built += !first.contains(item);
  state.counters["rows_built"] = built;
  timings.Report(state);
  panel->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(BoardTabSwitch)->Arg(50)->Arg(100)->Iterations(40)->Unit(benchmark::kMicrosecond);

/// The arena's board of 1,000 players, every board cached at that size, so that the window asks for none.
Window Board() {
  constexpr int kRows = 1000;
  CacheBoards(kRows);
  const auto list = [] { return FindOne<ToplistDetailPanel>()->FindChild<List>("content"); };
  return {.open = [] { PluginMM::toplist->ShowToplist(ToplistControl::kArena); }, .shown = [list] {
    const Ref<ToplistDetailPanel> panel = FindOne<ToplistDetailPanel>();
    return panel && panel->Visible() && list()->GetInnerDataList().size() == kRows;
  }, .list = [list] { return list()->sceneObject()->Parent(); }, .close = [] {
    FindOne<ToplistDetailPanel>()->Hide();
  }};
}
BENCHMARK_CAPTURE(OpenWindow, board, Board)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollWindow, board, Board)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
