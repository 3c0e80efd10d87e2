/*
 * Times 200 pairs of questions to the activity model, whose list is first filled by dispatching a
 * message as the network would.
 */
#include "bench/support/allocations.h"
#include "core/module/plugin_mm.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_open_messages.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {
namespace {

using namespace PackActivityOpen;

/// The offer icons' questions to the open-activity list of 200 entries: is it open, and until when.
void OfferChecksOpenActivities(benchmark::State& state) {
  // The benchmark library may call this function several times while it settles the iteration
  // count, so the control is made once and kept.
  if (!PluginMM::activity_open) {
    PluginMM::activity_open = New<ActivityOpenControl>();
    PluginMM::activity_open->model->OnAppInit();
  }
  const Ref<ActivityOpenModel>& model = PluginMM::activity_open->model;
  Array<Ref<activityOpenInfo>> entries;
  for (int i = 0; i < 200; ++i) {
    entries.push_back(Make<activityOpenInfo>([&](auto& r) {
      // The sort ids cycle through 1, 2 and 3, so the questions about sort 1 match entries 0, 3, 6
      // and so on up to 198: 67 of the 200, the rest being misses.
      r.sort_id = 1 + i % 3;
      r.subclass_id = i;
      r.open_status = 1;
      r.close_time = i % 2 == 0 ? Optional<int32_t>(2'000'000'000) : std::nullopt;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(M2C_GET_ACTIVITY_OPEN_LIST::kOpcode),
                            Make<M2C_GET_ACTIVITY_OPEN_LIST>([&](auto& r) { r.info_list = entries; }));
  // Wide enough for the sum: two close times of 2,000,000,000 already exceed 32 bits.
  int64_t open = 0;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    for (int item = 0; item < 200; ++item) {
      open += model->IsActivityOpen(1, item) ? 1 : 0;
      open += model->GetActivityEndTime(1, item);
    }
  }
  benchmark::DoNotOptimize(open);
}
BENCHMARK(OfferChecksOpenActivities);

}  // namespace
}  // namespace dravik
