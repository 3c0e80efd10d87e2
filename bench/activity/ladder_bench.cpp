// The ladder's ranking tab: a board of many players drawn against the board as the tab was last left, which its file
// keeps, each row marked with how far its player moved.

#include "bench/support/home_client.h"
#include "bench/support/samples.h"
#include "core/module/plugin_mm.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/boss/world/world_boss_messages.h"
#include "net/dispatch/opcode_map.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackActivityTollgate;
using sandbox::ClientDriver;

constexpr int kFestival = 7;

/// The easy board of `rows` players, each `shift` places below where the last one had them.
Ref<B2C_ACTIVITY_TOLLGATE_GET_RANK> BoardOf(int rows, int shift) {
  return Make<B2C_ACTIVITY_TOLLGATE_GET_RANK>([&](auto& r) {
    r.activity_id = kFestival;
    r.ranks = Repeated<ScoreRank>::Make();
    r.ranks->push_back(Make<ScoreRank>([&](auto& board) {
      board.difficult = 1;
      board.persons = Repeated<RankPerson>::Make();
      for (int i = 0; i < rows; ++i) board.persons->push_back(RankedRow(i, rows, shift, &RankPerson::nick));
    }));
  });
}

/// A new board of `rows` players on the ranking tab, drawn against an old board of as many, read from its file: one
/// look-up of the old board a row, so twice the rows should cost at most 2.2 times as much.
void ActivityRanking(benchmark::State& state) {
  HomeClient();
  const int rows = static_cast<int>(state.range(0));
  ActiveTollgateModel& model = *PluginMM::active_tollgate->model;
  const Ref<ActiveTollgateMainPanel> panel = ActiveTollgateMainPanel::ShowPanel(kFestival, "toplist", 1);
  // The window asks for the lists and the boards at its opening: the sandbox's answers come first.
  ClientDriver::WaitUntil("the window's lists", [&] {
    return panel->Visible() && model.GetTollgateList(kFestival, 1) && model.GetRankInfo(kFestival);
  });
  ClientDriver::Step(10);
  OpcodeMap::DispatchProbuf(ToInt(B2C_ACTIVITY_TOLLGATE_GET_RANK::kOpcode), BoardOf(rows, 0));
  model.SaveOldTopList(kFestival, 1);
  const Ref<B2C_ACTIVITY_TOLLGATE_GET_RANK> board = BoardOf(rows, 7);
  Timings timings;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    OpcodeMap::DispatchProbuf(ToInt(B2C_ACTIVITY_TOLLGATE_GET_RANK::kOpcode), board);
    timings.Add(ThreadCpuTime() - start);
  }
  timings.Report(state);
  const Weak<SceneObject> list = panel->FindChild("toplist_info/scroll_rect_info/content");
  state.counters["rows"] = list->GetComponent<List>()->GetInnerDataList().size();
  state.counters["rows_built"] = list->ChildCount();
  panel->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(ActivityRanking)->Arg(5000)->Arg(10'000)->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
