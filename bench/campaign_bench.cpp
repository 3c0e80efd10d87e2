#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/samples.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/tollgate.h"
#include "features/campaign/map/map_motion.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/main_city/main_city_control.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/host.h"
#include "platform/scene/scene_object.h"
#include "sandbox/player/client_driver.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

TollgateBigMap2& View() { return *PluginMM::mainCity->tollgate_map_panel()->_big_map1.Lock(); }

/// One logged-in client at home for the whole run, its map opened once on the sample's first island.
void OpenMap() {
  static const bool opened = [] {
    HomeClient();
    ClientDriver::WaitUntil("home", ClientDriver::IsHome);
    PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
    ClientDriver::WaitUntil("the island", [] { return PluginMM::mainCity->IsTollgatePanelIslandShow(); });
    ClientDriver::Step(30);
    return true;
  }();
  (void)opened;
}

/// The map's refresh at an opening (the islands' states, captions, stars and coins) and the current island's fill
/// (each stage's state and icon), on a line of 30 chapters. Twice the stages should cost at most 2.2 times as much.
void MapRefreshAndIsland(benchmark::State& state) {
  OpenMap();
  SetUpMapLine(static_cast<int>(state.range(0)));
  TollgateBigMap2& view = View();
  view.auto_seek = false;
  view.auto_island = 0;
  const int32_t chapter = PluginMM::tollgate->model->curInfo.cur_chapter_id;
  for (auto _ : state) {
    view.UpdateUI();
    // The opening's zoom shows the island's path, which the refresh hid.
    mygui_ext::FindChild(view._sel_go, "content")->SetActive(true);
    view.UpdateTollgateList(chapter, 1);
  }
  state.counters["stages"] = static_cast<double>(DB::TollgateBaseList.size());
  state.counters["icons"] =
      mygui_ext::FindChild(view._sel_go, "content/tollgatelist/normal")->GetComponent<List>()->ItemCount();
}
BENCHMARK(MapRefreshAndIsland)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

/// A drag step and the picture following its target: no allocation.
void MapDragStep(benchmark::State& state) {
  OpenMap();
  TollgateBigMap2& view = View();
  float direction = 1;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    view.CheckBound({direction, -direction});
    direction = -direction;
  }
}
BENCHMARK(MapDragStep);

/// The followers of both views putting the picture where a moving target says, as each frame's late update does:
/// no allocation.
void MapFollow(benchmark::State& state) {
  OpenMap();
  const Array<Weak<MoveUtiles>> followers =
      PluginMM::mainCity->tollgate_map_panel()->sceneObject()->GetComponentsInChildren<MoveUtiles>(true);
  const Ref<BgTrans> target = View()._bgtrans;
  float step = 1;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    target->bg_anchor_x += step;
    target->bg_scale += step * 0.001F;
    step = -step;
    for (const Weak<MoveUtiles>& follower : followers) follower->Follow();
  }
  state.counters["followers"] = static_cast<double>(followers.size());
}
BENCHMARK(MapFollow);

/// A frame of the open map while a spring back runs: the follower's late update and the task's step.
void MapFrame(benchmark::State& state) {
  OpenMap();
  TollgateBigMap2& view = View();
  ClientDriver::Step(10);
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    view.CheckBound({0.5F, 0.5F});
    Host::RunFrame();
  }
}
BENCHMARK(MapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
