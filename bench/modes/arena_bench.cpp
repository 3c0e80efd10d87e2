// The arena's windows between the seconds of their countdowns: the versus page and the watch tower's record.

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "data/defs/city_defs.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_model.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/arena/record/arena_record_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_model.h"
#include "sandbox/player/client_driver.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

const ArenaModel& Arena() {
  HomeClient();
  const ArenaModel& arena = *PluginMM::arena->model;
  ClientDriver::WaitUntil("the arena's standing", [&] { return arena.arena_info && arena.arena_log_base; });
  return arena;
}

/// Frames of the versus page against the first opponent: nothing that it draws changes within a second.
void VersusFrames(benchmark::State& state) {
  const ArenaModel& arena = Arena();
  const Ref<ArenaVsPanel> versus = ArenaVsPanel::ShowVsPanel((*arena.arena_info->enemies)[0], nullptr, false);
  ClientDriver::WaitUntil("the versus page", [&] { return versus->page_status() == ArenaVsPanel::kVersusPage; });
  ClientDriver::RunFor(2);
  FramesWithinASecond(state);
  versus->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(VersusFrames)->Iterations(20);

/// Frames of the watch tower's record, its log listed.
void RecordFrames(benchmark::State& state) {
  Arena();
  const Ref<ArenaRecordPanel> record = ArenaRecordPanel::ShowPanel(
      PluginMM::mainCity->model->GetBuildingDetail(BuildingsDefs::BUILDINGS_BUSINESS_BAY_POSITION_BASE_ID));
  ClientDriver::WaitUntil("the record", [&] { return record->Visible(); });
  ClientDriver::RunFor(2);
  FramesWithinASecond(state);
  record->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(RecordFrames)->Iterations(20);

}  // namespace
}  // namespace dravik
