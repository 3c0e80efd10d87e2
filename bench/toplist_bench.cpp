#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "features/toplist/toplist_control.h"
#include "features/toplist/toplist_detail_panel.h"
#include "features/toplist/toplist_messages.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackToplist;
using sandbox::ClientDriver;

/// Every kind cached with `rows` players, fresh for an hour, so that no board is asked while the window shows.
void CacheBoards(int rows) {
  for (int32_t sort_id = ToplistControl::kCampaign; sort_id <= ToplistControl::kGuild; ++sort_id) {
    const auto board = Make<B2C_TOPLIST_GET>([&](auto& r) {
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
    OpcodeMap::DispatchProbuf(ToInt(board->kOpcode), board);
  }
}

/// A switch between two tabs of cached boards of `rows` rows each: the redraw on the rows already there. Twice the
/// rows should cost at most 2.2 times as much; "rows_built" counts the rows that a switch and a second showing build.
void BoardTabSwitch(benchmark::State& state) {
  HomeClient();
  const int rows = static_cast<int>(state.range(0));
  CacheBoards(rows);
  PluginMM::toplist->ShowToplist(ToplistControl::kArena);
  const Ref<ToplistDetailPanel> panel = ClientDriver::WaitForPanel<ToplistDetailPanel>();
  ClientDriver::WaitUntil("the rows", [&] { return panel->FindChild<List>("content")->ItemCount() == rows; });
  const Weak<ToggleGroup> tabs = panel->FindChild<ToggleGroup>("tap_bar");
  const Weak<List> list = panel->FindChild<List>("content");
  const Weak<SceneObject> first = list->GetItem(0);
  Timings timings;
  bool tower = true;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    tabs->SelectItemById(tower ? "sort_item_203" : "sort_item_202");
    timings.Add(ThreadCpuTime() - start);
    tower = !tower;
  }
  panel->Hide();
  ClientDriver::Step(5);
  PluginMM::toplist->ShowToplist(ToplistControl::kArena);
  ClientDriver::WaitUntil("shown again", [&] { return panel->Visible(); });
  const Weak<List> again = panel->FindChild<List>("content");
  state.counters["rows_built"] = again->GetItem(0) == first ? 0 : again->ItemCount();
  timings.Report(state);
  panel->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(BoardTabSwitch)->Arg(50)->Arg(100)->Iterations(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
