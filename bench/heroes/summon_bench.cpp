// A summon's ten cards in flight with their trails and the aura behind them, against the same frames without effects;
// the hall's rebuild against a bare fill of its list; and the frames of a ten-draw's presentation, tapped and not.

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/entity/hero.h"
#include "data/entity/store/summon.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/equip_summon_model.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_detail_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "platform/host/host.h"
#include "platform/render/graphics.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "sandbox/player/client_driver.h"
#include "sandbox/server/heroes/summons.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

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

/// The timed frames, kept out of line, so that an instruction count can be taken of them alone (`--toggle-collect`).
[[gnu::noinline]] void RunFrames(benchmark::State& state) {
  for (auto _ : state) Host::RunFrame();
}

/// Frames of the spread held in the air: with its nine trails and the aura (1), or with every effect taken back (0).
/// "draw_calls" counts a frame's draw calls: every frame is batched into them, as at home, but not rasterised.
void SummonTenSpread(benchmark::State& state) {
  LogIn();
  Graphics::SetDryDrawing(true);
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
    RunFrames(state);
  }
  state.counters["draw_calls"] =
      static_cast<double>(Graphics::DrawCallCount() - calls) / static_cast<double>(state.iterations());
  cards->Hide();
  PluginMM::equip_summon->ShowBgPanel(false);
  ClientDriver::RunFor(0.5);
  Graphics::SetDryDrawing(false);
}
BENCHMARK(SummonTenSpread)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

constexpr int kHallEntries = 8;
constexpr int kHallLoops = 6;
constexpr int32_t kFirstCopy = 9001;

/// Eight timed hero pools, copies of the festival's, six of them with its loop, so that every entry counts down.
SharedArray<Ref<PackGetHero::HeroPool>> CountingPools() {
  const Ref<entity::HeroPool> festival = DB::HeroPoolMap[3];
  const int32_t end = TimeUtils::GetServerTimeSec() + 86400;
  auto pools = SharedArray<Ref<PackGetHero::HeroPool>>::Make();
  for (int i = 0; i < kHallEntries; ++i) {
    const int32_t id = kFirstCopy + i;
    if (!DB::HeroPoolMap.HasKey(id)) {
      const auto copy = ConvertUtils::CopyProbufFields(festival, New<entity::HeroPool>());
      copy->id = id;
      copy->order_id = festival->order_id + i;
      copy->effect_id = i < kHallLoops ? festival->effect_id : 0;
      DB::HeroPoolList.push_back(copy);
      DB::HeroPoolMap.Set(id, copy);
    }
    pools->push_back(sandbox::HeroPoolRecord(*DB::HeroPoolMap[id], end));
  }
  return pools;
}

int LiveEffects(const Weak<SceneObject>& under) {
  int count = 0;
  for (const auto& effect : under->GetComponentsInChildren<ParticalInstance>()) count += effect->IsActiveAndEnabled();
  return count;
}

/// The tasks made since the count began that are still alive.
int LiveTasks() {
  const std::map<std::string, int> alive = LiveObjects::CountByClass();
  const auto tasks = alive.find("dravik::Task");
  return tasks == alive.end() ? 0 : tasks->second;
}

/// The hall, shown with eight counting entries in place of the pools; `Leave` puts the pools back and closes it.
class CountingHall {
 public:
  CountingHall() {
    LogIn();
    PluginMM::hero_summon->ShowSummonListPanel();
    hall = ClientDriver::WaitForPanel<HeroSummonListPanel>();
    ClientDriver::RunFor(0.5);
    _hero_pools = std::exchange(PluginMM::hero_summon->model->SummonPoolList, CountingPools());
    _equip_pools =
        std::exchange(PluginMM::equip_summon->model->SummonPoolList, SharedArray<Ref<PackGetEquip::EquipPool>>::Make());
    list = hall->FindChild<List>("activity_list");
  }
  ~CountingHall() {
    PluginMM::hero_summon->model->SummonPoolList = _hero_pools;
    PluginMM::equip_summon->model->SummonPoolList = _equip_pools;
    hall->UpdateSummonInfo();
    hall->Hide();
    ClientDriver::RunFor(0.5);
  }
  /// The hall's own rebuild, or a fill of its list with the same entries and nothing in them.
  void Rebuild(bool whole) const {
    if (whole) return hall->UpdateSummonInfo();
    list->UpdateItems(HeroSummonListPanel::Entries(true),
                      Action<Weak<SceneObject>, Ref<HeroSummonListPanel::PoolEntity>>([](auto, auto) {}));
  }
  /// The entries' countdowns that run, each a task of the hall under its pool's name.
  int Countdowns() const {
    int running = 0;
    for (int i = 0; i < kHallEntries; ++i) running += hall->IsTaskRuning(Format("update_item_{0}", kFirstCopy + i));
    return running;
  }

  Ref<HeroSummonListPanel> hall;
  Weak<List> list;

 private:
  SharedArray<Ref<PackGetHero::HeroPool>> _hero_pools;
  SharedArray<Ref<PackGetEquip::EquipPool>> _equip_pools;
};

/// The hall's rebuild (1), every entry with its countdown and six with their loops, against filling its list with the
/// same entries and nothing in them (0). A frame, untimed, follows each, as one does in the game: what a rebuild lets
/// go of is freed at the frame's end, and without frames it piled up and slowed the rebuilds after it.
void SummonHallRebuild(benchmark::State& state) {
  const CountingHall hall;
  const bool whole = state.range(0) == 1;
  for (auto _ : state) {
    hall.Rebuild(whole);
    state.PauseTiming();
    ClientDriver::Step();
    state.ResumeTiming();
  }
}
BENCHMARK(SummonHallRebuild)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

/// What 100 rebuilds of the hall leave beyond one ("_grown"): live effects, running countdowns and task objects alive.
/// Apart from the timing, since the count of objects slows every one that is made, for the rest of the run.
void SummonHallLeftovers(benchmark::State& state) {
  const CountingHall hall;
  for (auto _ : state) {
    LiveObjects::StartCounting();
    hall.Rebuild(true);
    ClientDriver::Step();
    const int effects = LiveEffects(hall.list->sceneObject());
    const int tasks = LiveTasks();
    const int counting = hall.Countdowns();
    for (int i = 0; i < 100; ++i) hall.Rebuild(true);
    ClientDriver::Step();
    state.counters["entries"] = hall.list->ItemCount();
    state.counters["effects"] = effects;
    state.counters["effects_grown"] = LiveEffects(hall.list->sceneObject()) - effects;
    state.counters["countdowns"] = counting;
    state.counters["countdowns_grown"] = hall.Countdowns() - counting;
    state.counters["tasks_grown"] = LiveTasks() - tasks;
  }
}
BENCHMARK(SummonHallLeftovers)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Ten heroes that the roster holds, each turned into its fragments, the fourth-quality ones with seeds.
Ref<PackGetHero::M2C_GET_HERO_TEN_HERO> OwnedTen() {
  constexpr std::array<int32_t, 10> kOwned{10101, 10202, 10102, 10103, 10203, 10104, 10105, 10201, 10102, 10101};
  constexpr int32_t kFragment = 21010601;
  return Make<PackGetHero::M2C_GET_HERO_TEN_HERO>([&](auto& r) {
    auto& heros = r.result.Ensure();
    for (const int32_t hero_id : kOwned) {
      heros.push_back(Make<PackGetHero::GetOneHero>([&](auto& h) {
        h.hero_id = hero_id;
        h.hero_star_level = 1;
        h.is_get_hero = 0;
        h.add_piece_num = 0;
        h.ch_hero_id = 0;
        h.fight_capacity = 1200;
        h.add_equip_id = kFragment;
        h.add_equip_num = 20;
        h.add_hero_seed = DB::HeroBaseMap[hero_id]->quality >= 4 ? 5 : 0;
      }));
    }
    r.pool_id = 1;
  });
}

/// The frames from the draw until its result list shows: how many. Kept out of line, as `RunFrames` is.
[[gnu::noinline]] int RevealUntilTheList(bool taps) {
  PluginMM::hero_summon->OnSummonTenHero(OwnedTen());
  const auto shown = [] {
    const Ref<HeroSummonResultListPanel> list = FindOne<HeroSummonResultListPanel>();
    return list && list->Visible();
  };
  int frames = 0;
  while (!shown()) {
    const auto cards = UIManager::FindPanel<HeroSummmonFanpaiPanel>();
    if (taps && cards && cards->CanSpeedUp()) cards->TrySpeedUp();
    ClientDriver::Step();
    if (++frames > 10'000) throw Error("The result list never came");
  }
  return frames;
}

/// Takes the shown results and closes the seed tip that the duplicates with seeds lead on to, back to home. An open tip
/// would lie under the next draw's windows, and one more after every draw.
void TakeTheResults() {
  const Ref<HeroSummonResultListPanel> list = FindOne<HeroSummonResultListPanel>();
  ClientDriver::WaitUntil("the results' get button", [&] { return list->FindChild("btn_get")->IsActiveInHierarchy(); });
  ClientDriver::Tap(list->FindChild("btn_get"));
  ClientDriver::WaitUntil("home", [&] { return !list->IsShow(); });
  const auto tip = ClientDriver::WaitForPanel<HeroSummonSeedTipsPanel>();
  ClientDriver::WaitUntil("the seed tip", [&] { return tip->Visible(); });
  ClientDriver::Tap(tip->FindChild("btn_ok"));
  ClientDriver::WaitUntil("the seed tip closed", [&] { return !tip->IsShow(); });
  ClientDriver::RunFor(1);
}

/// The fixed-step frames from a ten-draw of owned heroes to its result list, tapped (1) or not (0). A tap at every
/// frame where one counts is a tap at every card, since no card of an owned hero takes the speed back. A draw before
/// the timed ones builds the reveal's windows and effects for the first time, and lets the town finish what the login
/// began, as a window's opening is timed once it has been opened and closed.
void SummonRevealFrames(benchmark::State& state) {
  LogIn();
  const bool taps = state.range(0) == 1;
  RevealUntilTheList(taps);
  TakeTheResults();
  int frames = 0;
  for (auto _ : state) {
    frames = RevealUntilTheList(taps);
    state.PauseTiming();
    TakeTheResults();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(SummonRevealFrames)->Arg(1)->Arg(0)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
