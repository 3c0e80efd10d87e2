#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/rebuilds.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_head_panel.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/host.h"
#include "platform/scene/transform.h"
#include "sandbox/player/client_driver.h"
#include "ui/framework/panel/panel_info.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;
using Detail = MainCityModel::Detail;

constexpr int kMarket = 12;
constexpr int kMineField = 14;
/// Where the bench's own positions start, past the sample town's.
constexpr int kFirstPosition = 100;
/// Upgrading buildings, whose overlays count down.
constexpr int kCountdowns = 4;

MainCityControl& Town() { return *PluginMM::mainCity; }

/// One logged-in client at home for the whole run, its sample town built.
void EnterTown() {
  static const Detail market = [] {
    HomeClient();
    ClientDriver::WaitUntil("the town", [] { return Town().GetCityBuilding(21) != nullptr; });
    return Town().model->GetBuildingDetail(kMarket);
  }();
  (void)market;
}

Detail CopyAt(const Detail& detail, int position) {
  auto copy = New<PackBuildings::BuildingsPositionDetail>(*detail);
  copy->position_id = position;
  return copy;
}

/// Positions from `kFirstPosition` on, the first `kCountdowns` upgrading and the rest producing, in the tables and in
/// the model, in place of the sample town's.
void SetUpPositions(int buildings) {
  static const Detail market = Town().model->GetBuildingDetail(kMarket);
  static const Detail mine = Town().model->GetBuildingDetail(kMineField);
  static const Ref<entity::BuildingsPosition> plot = DB::BuildingsPositionMap[kMarket];
  DB::BuildingsPositionList.clear();
  std::map<int, Detail> details;
  for (int i = 0; i < buildings; ++i) {
    const int position = kFirstPosition + i;
    const auto row = New<entity::BuildingsPosition>(*plot);
    row->id = position;
    DB::BuildingsPositionList.push_back(row);
    DB::BuildingsPositionMap.Set(position, row);
    details[position] = CopyAt(i < kCountdowns ? mine : market, position);
  }
  Town().model->BuildingDict = std::move(details);
}

/// Builds the town of `SetUpPositions` one building a frame, as an entry does.
void BuildTown(int buildings) {
  SetUpPositions(buildings);
  Town().ClearAppear();
  SceneTask::Run(Town().InitBuildingList());
  ClientDriver::WaitUntil("the buildings",
                          [&] { return Town().GetCityBuilding(kFirstPosition + buildings - 1) != nullptr; });
}

/// The first `overlays` buildings stand around the camera's focus, where their overlays show; the others far off.
int PlaceAroundTheFocus(int buildings, int overlays) {
  const Vector3 focus = *Town().TargetPostion();
  for (int i = 0; i < buildings; ++i) {
    const Vector3 offset = i < overlays ? Vector3(i % 5 * 12 - 24, 0, i / 5 * 12 - 12) : Vector3(0, 0, -500);
    Town().GetCityBuilding(kFirstPosition + i)->transform()->SetPosition(focus + offset);
  }
  ClientDriver::Step(30);
  int shown = 0;
  for (int i = 0; i < buildings; ++i) shown += Town().GetCityBuilding(kFirstPosition + i)->IsHeadVisable() ? 1 : 0;
  return shown;
}

/// A still frame of the town: the buildings' updates and late updates, the overlays placed, four countdowns running.
/// It should allocate nothing, and "rebuilt" should stay near the countdowns' texts that change each second.
void TownLateFrame(benchmark::State& state) {
  EnterTown();
  const int buildings = static_cast<int>(state.range(0));
  BuildTown(buildings);
  state.counters["overlays"] = PlaceAroundTheFocus(buildings, static_cast<int>(state.range(1)));
  ClientDriver::Step(60);
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) Host::RunFrame();
  }
  state.counters["rebuilt"] = MarkedPerFrame(UIManager::FindPanel<CityBuildingHeadPanel>()->info()->state, 60);
}
BENCHMARK(TownLateFrame)->Args({50, 15})->Unit(benchmark::kMicrosecond);

/// The building pass's work for one building: the object, its model from the pool of templates, its overlay. The
/// allocations per building should not grow with the town, and a warm pool clones no node.
void BuildingPass(benchmark::State& state) {
  EnterTown();
  const int buildings = static_cast<int>(state.range(0));
  BuildTown(buildings);
  const int created = ProtoCacheManager::GetCounts().created;
  int64_t fifth = 0;
  int64_t last = 0;
  // The buildings made here are not the town's own, which it clears: each pass destroys those of the pass before, or
  // they would pile up in the scene and slow every benchmark after this one.
  Array<Weak<CityBuilding>> made;
  made.reserve(buildings);
  const auto destroy_made = [&] {
    for (const Weak<CityBuilding>& building : made) {
      if (building) building->sceneObject()->DestroyNow();
    }
    made.clear();
  };
  for (auto _ : state) {
    state.PauseTiming();
    Town().ClearAppear();
    destroy_made();
    ClientDriver::Step(1);
    state.ResumeTiming();
    for (int i = 0; i < buildings; ++i) {
      const int position = kFirstPosition + i;
      const int64_t before = AllocationsSoFar();
      const Weak<CityBuilding> building = CityBuilding::CreateBuilding(position, nullptr);
      building->UpdateBuildingInfo(Town().model->BuildingDict.at(position));
      const int64_t allocations = AllocationsSoFar() - before;
      made.push_back(building);
      if (i == 4) fifth = allocations;
      if (i == buildings - 1) last = allocations;
    }
  }
  destroy_made();
  state.counters["created"] = ProtoCacheManager::GetCounts().created - created;
  state.counters["allocs_5th"] = static_cast<double>(fifth);
  state.counters["allocs_last"] = static_cast<double>(last);
  state.counters["us_per_building"] =
      benchmark::Counter(buildings, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BuildingPass)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

/// A 5011 of that many details through the model, the town and the open overview. 50 should cost at most 60 times one.
void PositionUpdate(benchmark::State& state) {
  EnterTown();
  constexpr int kTown = 50;
  const int changed = static_cast<int>(state.range(0));
  BuildTown(kTown);
  Town().ShowBuildingTotalPanel();
  ClientDriver::WaitUntil("the overview", [] { return Town().IsTotalPanelVisable(); });
  const auto update = Make<PackBuildings::M2C_BUILDINGS_POSITION_UPDATE>([&](auto& r) {
    for (int i = 0; i < changed; ++i)
      r.data.Ensure().push_back(Town().model->BuildingDict.at(kFirstPosition + kTown - 1 - i));
  });
  const AllocationCounter allocations(state);
  for (auto _ : state) OpcodeMap::DispatchProbuf(ToInt(update->kOpcode), update);
}
BENCHMARK(PositionUpdate)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
