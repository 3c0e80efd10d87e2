// The alchemy house's and the university's lists of recipes, redrawn for their building's record, and the house's held
// on its add button, in a logged-in client at home, with recipes and scrolls of the bench's own in place of the
// sample's.

#include <algorithm>
#include <set>

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/rebuilds.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/daxue/daxue_main_panel.h"
#include "features/alchemy/house/alchemy_main_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/host.h"
#include "sandbox/player/client_driver.h"
#include "ui/framework/panel/panel_info.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;
using Detail = MainCityModel::Detail;
using Row = entity::BuildingsLianJinHouse;

constexpr int kHouse = 11;
constexpr int kDaxue = 22;
/// The sample products, which the bench's recipes make in turn.
constexpr int32_t kFirstProduct = 21012101;
constexpr int kProducts = 7;

void EnterTown() {
  static const bool done = [] {
    HomeClient();
    ClientDriver::WaitUntil("the house", [] { return PluginMM::mainCity->model->BuildingDict.contains(kHouse); });
    // Silver for any count, and no iron asked: a hold never runs short.
    PluginMM::character->model->Character->silver = std::numeric_limits<int32_t>::max();
    return true;
  }();
  (void)done;
}

/// `rows` recipes of that kind at level 1, a silver a unit and no material, and `scrolls` scrolls, researched.
void SetUpRecipes(int rows, int scrolls, int32_t kind = 25) {
  Array<Ref<Row>> recipes;
  for (int i = 0; i < rows; ++i) {
    recipes.push_back(Make<Row>([&](Row& row) {
      row.id = 1000 + i;
      row.equip_id = kFirstProduct + i % kProducts;
      row.buildings_base_id = kind;
      row.buildings_level = 1;
      row.zhizao_cost_silver = 1;
      row.zhizao_need_cd = 10;
      row.order_by = i + 1;
    }));
  }
  DB::BuildingsLianJinHouseList = recipes;
  const auto list = New<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_MAIN>();
  for (int i = 0; i < scrolls; ++i) {
    list->data_juanzhou.Ensure().push_back(Make<PackLianJinHouse::BuildingsJuanZhou>([&](auto& scroll) {
      scroll.equip_id = i < kProducts ? kFirstProduct + i : 30000000 + i;
      scroll.status = 3;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
}

/// The house, or another building that works on recipes, crafting the first product: ten units, none made yet.
Detail Crafting(int position = kHouse) {
  const auto house = New<PackBuildings::BuildingsPositionDetail>(*PluginMM::mainCity->model->BuildingDict.at(position));
  const int now = TimeUtils::GetServerTimeSec();
  house->buildings_level = 1;
  house->data_lianjin = Make<PackBuildings::BuildingsLianJinHouse>([&](auto& work) {
    work.status = 3;
    work.equip_id = kFirstProduct;
    work.cd_info = Make<PackBuildings::BuildingsCdInfo>([&](auto& cd) {
      cd.cd_id = 9;
      cd.begin_time = cd.updated = now;
      cd.end_time = now + 100;
      cd.cd = 10;
      cd.unit = 1;
      cd.max_value = 10;
      cd.collected = cd.has_get_num = 0;
    });
  });
  return house;
}

/// The house's window, with what a hold of the first row needs reached from outside.
class HeldHouse : public AlchemyMainPanel {
 public:
  using AlchemyMainPanel::AlchemyMainPanel;

  /// The first row's add button held from now. As a real hold does, it stops the row's own count of units left.
  void HoldFirstRow() {
    const Ref<Row> row = DB::BuildingsLianJinHouseList.front();
    StopRowTasks(*row);
    ishold = true;
    holdstarttime = TimeUtils::GetServerTimeMs();
    StartTask("HoldButton", _HoldButton(row, true));
  }
  /// The window's routines, one step, as a frame runs them.
  void StepRoutines() { UpdateTasks(); }
};

/// The objects under `root`, not counting it.
Array<Ref<SceneObject>> Subtree(const SceneObject& root) {
  Array<Ref<SceneObject>> objects;
  for (const Ref<SceneObject>& child : root.Children()) {
    objects.push_back(child);
    objects.Append(Subtree(*child));
  }
  return objects;
}

template <class Panel = HeldHouse>
Ref<Panel> OpenHouse(const Detail& house) {
  const auto panel = New<Panel>(house);
  panel->Show();
  ClientDriver::WaitUntil("the house's window", [&] { return panel->Visible(); });
  ClientDriver::Step(5);
  return panel;
}

/// A 5011 of the house at work, through the town's model to the open window, which redraws every row. The university's
/// rows each draw one unit's price as well. "objects_made" counts the nodes under the list that redraws after the
/// first took anew, from a pool or made.
template <class Panel, int kPosition, int32_t kKind>
void Redraw(benchmark::State& state) {
  EnterTown();
  const int rows = static_cast<int>(state.range(0));
  SetUpRecipes(rows, static_cast<int>(state.range(1)), kKind);
  const Detail house = Crafting(kPosition);
  const Ref<Panel> panel = OpenHouse<Panel>(house);
  const auto update =
      Make<PackBuildings::M2C_BUILDINGS_POSITION_UPDATE>([&](auto& r) { r.data.Ensure().push_back(house); });
  const Weak<List> list = panel->template FindChild<List>("content/building_list");
  OpcodeMap::DispatchProbuf(ToInt(update->kOpcode), update);
  // A node of the first drawing that went back to its pool comes out again as another one, its handles ended: the
  // first drawing's nodes count only while a handle taken then still reaches them.
  Array<Weak<SceneObject>> first;
  for (const Ref<SceneObject>& object : Subtree(list->OwningObject())) first.push_back(object);
  for (auto _ : state) OpcodeMap::DispatchProbuf(ToInt(update->kOpcode), update);
  std::set<const SceneObject*> kept;
  for (const Weak<SceneObject>& object : first) {
    if (object) kept.insert(object.get());
  }
  const Array<Ref<SceneObject>> now = Subtree(list->OwningObject());
  state.counters["items"] = list->ItemCount();
  state.counters["objects_made"] = static_cast<double>(
      std::ranges::count_if(now, [&](const Ref<SceneObject>& object) { return !kept.contains(object.get()); }));
  state.SetItemsProcessed(state.iterations() * rows);
  panel->Hide();
  ClientDriver::Step(2);
}
void LianjinRedraw(benchmark::State& state) { Redraw<HeldHouse, kHouse, 25>(state); }
void DaxueRedraw(benchmark::State& state) { Redraw<DaxueMainPanel, kDaxue, 27>(state); }
BENCHMARK(LianjinRedraw)->Args({20, 20})->Args({40, 40})->Args({20, 200})->Unit(benchmark::kMicrosecond);
BENCHMARK(DaxueRedraw)->Args({20, 20})->Args({40, 40})->Args({20, 200})->Unit(benchmark::kMicrosecond);

/// A frame's step of the house's window while the first row's add button is held: its count, time and affordable
/// units. The hold begins anew each frame, so that its count stands still and nothing need be formatted or laid out
/// again; "rebuilt" counts the nodes that whole frames of it lay out again.
void LianjinHoldFrame(benchmark::State& state) {
  EnterTown();
  SetUpRecipes(static_cast<int>(state.range(0)), kProducts);
  const Ref<HeldHouse> panel = OpenHouse(Crafting());
  panel->HoldFirstRow();
  const auto restart = [&] { panel->holdstarttime = TimeUtils::GetServerTimeMs(); };
  for (int warm = 0; warm < 30; ++warm) {
    restart();
    Host::RunFrame();
  }
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      restart();
      panel->StepRoutines();
    }
  }
  state.counters["rebuilt"] = MarkedPerFrame(panel->info()->state, 60, restart);
  panel->ishold = false;
  ClientDriver::Step(3);
  panel->Hide();
  ClientDriver::Step(2);
}
BENCHMARK(LianjinHoldFrame)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
