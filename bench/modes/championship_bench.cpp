// The championship's windows: a page of new fights merged into a long history while the season's record shows, and the
// season's window between the seconds of its countdowns.

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/windows.h"
#include "core/module/plugin_mm.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_enter_panel.h"
#include "features/championship/championship_messages.h"
#include "features/championship/championship_model.h"
#include "features/championship/record/championship_record_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChampionships;
using sandbox::ClientDriver;

constexpr int kPage = 20;

/// A fight of the player's, an attack or a defence by turns, `age` seconds before now.
Ref<PKHistory> FightOf(int index, int32_t age) {
  const std::string& own = PluginMM::character->model->Character->unique_key;
  const std::string other = Format("rival{0}", index);
  const bool attack = index % 2 == 0;
  const auto appear = [](const std::string& key) {
    return Make<PackCharacter::CharacterAppearBase>([&](auto& a) {
      a.head_id = 1;
      a.nick = key;
      a.uk = key;
    });
  };
  return Make<PKHistory>([&](auto& h) {
    h.attacker_uk = attack ? own : other;
    h.attacked_uk = attack ? other : own;
    h.attacker_appear = appear(h.attacker_uk);
    h.attacked_appear = appear(h.attacked_uk);
    h.is_win = 1 + index % 2;
    h.timestamp = TimeUtils::GetServerTimeSec() - age;
    h.attacker_result = Make<ChampiopShipPkResult>([](auto& r) { r.score = 20; });
    h.attacked_result = Make<ChampiopShipPkResult>([](auto& r) { r.score = 10; });
  });
}

/// The history held: `count` fights, the newest first, as the model keeps it.
Ref<M2C_CHAMPION_SHIP_GET_HISTORY> HistoryOf(int count) {
  return Make<M2C_CHAMPION_SHIP_GET_HISTORY>([&](auto& r) {
    r.pk_logs = Array<Ref<PKHistory>>{};
    for (int i = 0; i < count; ++i) r.pk_logs->push_back(FightOf(i, 600 + i * 60));
  });
}

/// A standing signed up, so that the record draws.
void SignUp() {
  ChampionshipModel& model = *PluginMM::championship->model;
  model.info_data = Make<M2C_CHAMPION_SHIP_GET_INFO>([](auto& r) {
    r.ch_info = Make<ChampionChInfo>([](auto& c) {
      c.score = 120;
      c.rank = 4;
      c.player_num = 200;
      c.evaluate = 3;
      c.today = Make<TodayInfo>([](auto& t) { t.defence_evaluate = 3; });
      c.all = Make<TotalInfo>([](auto& a) {
        a.defence_score = 40;
        a.attack_score = 80;
      });
    });
  });
}

/// A page of `kPage` new fights merged into a held history of `held` and sorted, and the shown record's redraw (its
/// header and the open tab), on the defence tab (1) or the attack tab (0). Twice the history should cost at most 2.3
/// times as much.
void HistoryMerge(benchmark::State& state) {
  HomeClient();
  ChampionshipModel& model = *PluginMM::championship->model;
  ClientDriver::WaitUntil("the season", [&] { return model.global_info != nullptr; });
  SignUp();
  const int held = static_cast<int>(state.range(0));
  model.history_info = HistoryOf(held);
  const Ref<ChampionshipRecordPanel> record = ChampionshipRecordPanel::ShowPanel();
  ClientDriver::WaitUntil("the record", [&] { return record->Visible(); });
  // The history asked for at the showing comes, and is the one held.
  ClientDriver::RunFor(1);
  const bool defences = state.range(1) == 1;
  if (defences) {
    record->FindChild<ToggleGroup>("tap_group")->SelectItemByIndex(1);
    ClientDriver::Step(2);
  }
  Array<Ref<M2C_CHAMPION_SHIP_GET_HISTORY>> histories, pages;
  for (int i = 0; i < state.max_iterations; ++i) {
    histories.push_back(HistoryOf(held));
    pages.push_back(Make<M2C_CHAMPION_SHIP_GET_HISTORY>([&](auto& r) {
      r.pk_logs = Array<Ref<PKHistory>>{};
      for (int f = 0; f < kPage; ++f) r.pk_logs->push_back(FightOf(held + f, f * 10));
    }));
  }
  Timings timings;
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    model.history_info = histories[next];
    state.ResumeTiming();
    const auto start = ThreadCpuTime();
    OpcodeMap::DispatchProbuf(ToInt(M2C_CHAMPION_SHIP_GET_HISTORY::kOpcode), pages[next]);
    timings.Add(ThreadCpuTime() - start);
    ++next;
  }
  state.counters["held_after"] = static_cast<double>(model.history_info->pk_logs.size());
  timings.Report(state);
  record->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(HistoryMerge)
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({1000, 1})
    ->Args({2000, 1})
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

/// Frames of the season's window of a player signed up, with tickets used and the next one counting down.
void EnterFrames(benchmark::State& state) {
  HomeClient();
  ChampionshipModel& model = *PluginMM::championship->model;
  ClientDriver::WaitUntil("the season", [&] { return model.global_info != nullptr; });
  SignUp();
  const Ref<ChampionshipEnterPanel> enter = ChampionshipEnterPanel::ShowPanel();
  ClientDriver::WaitUntil("the season's window", [&] { return enter->Visible(); });
  ClientDriver::RunFor(2);
  FramesWithinASecond(state);
  enter->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(EnterFrames)->Iterations(40);

/// The record's list of attacks.
Weak<List> Attacks(ChampionshipRecordPanel& record) {
  return record.FindChild<List>("viewstack/attack/scroll_attack_item/content");
}

/// The season's record over a history of 2,000 fights, on its attack tab, signed up.
Window History() {
  constexpr int kFights = 2000;
  ChampionshipModel& model = *PluginMM::championship->model;
  ClientDriver::WaitUntil("the season", [&] { return model.global_info != nullptr; });
  SignUp();
  model.history_info = HistoryOf(kFights);
  // Each opening makes a window of its own, as the season window's button does.
  static Weak<ChampionshipRecordPanel> record;
  return {.open = [] { record = ChampionshipRecordPanel::ShowPanel(); }, .shown = [] {
    return record && record->Visible() && !Attacks(*record)->GetInnerDataList().empty();
  }, .list = [] { return Attacks(*record)->scrollRect()->sceneObject(); }, .close = [] { record->Hide(); }};
}
BENCHMARK_CAPTURE(OpenWindow, championship_history, History)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollWindow, championship_history, History)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
