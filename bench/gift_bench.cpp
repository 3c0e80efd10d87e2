#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/entity/store/gift.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_utils.h"
#include "sandbox/player/client_driver.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

/// A client at home whose gift table holds `rows` packs: the sample's, then copies of its tab and offer packs.
void FillGiftTable(int rows) {
  static bool home = false;
  if (!std::exchange(home, true)) HomeClient();
  static const Array<Ref<entity::GiftBase>> sample = DB::GiftBaseList;
  DB::GiftBaseList = sample;
  for (int id = 10000; DB::GiftBaseList.size() < rows; ++id) {
    const auto copy =
        ConvertUtils::CopyProbufFields(sample[DB::GiftBaseList.size() % sample.size()], New<entity::GiftBase>());
    copy->id = id;
    DB::GiftBaseList.push_back(copy);
    DB::GiftBaseMap.Set(id, copy);
  }
  // The choices sort the table once a run; a bench of another size sorts it again.
  PluginMM::gift->model->DayGiftList = nullptr;
  PluginMM::gift->model->ResolveGiftList();
}

/// The gift tab's list and the four choices of the main screen, uncached, over a table of that many packs.
void GiftChoices(benchmark::State& state) {
  FillGiftTable(static_cast<int>(state.range(0)));
  GiftModel& model = *PluginMM::gift->model;
  int64_t shown = 0;
  for (auto _ : state) {
    shown += model.GetShowGift().size();
    shown += GiftUtils::GetShowActivityGift() ? 1 : 0;
    shown += GiftUtils::GetShowDayGift() ? 1 : 0;
    shown += GiftUtils::GetShowMultiGift().size();
    shown += GiftUtils::GetShowGiftAds() ? 1 : 0;
  }
  benchmark::DoNotOptimize(shown);
}
BENCHMARK(GiftChoices)->Arg(250)->Arg(500);

/// The kept choices that the left-bottom bar asks between its throttles: nothing is allocated once chosen.
void GiftChoicesKept(benchmark::State& state) {
  FillGiftTable(500);
  GiftModel& model = *PluginMM::gift->model;
  int64_t shown = 0;
  shown += model.showActivityGift() ? 1 : 0;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    shown += model.showActivityGift() ? 1 : 0;
    shown += model.showDayGift() ? 1 : 0;
    shown += model.ShowMultiGiftList().size();
  }
  benchmark::DoNotOptimize(shown);
}
BENCHMARK(GiftChoicesKept);

/// The gift control's offer checks that the top-right bar asks.
void OfferChecksTopRight(benchmark::State& state) {
  FillGiftTable(500);
  const GiftControl& gifts = *PluginMM::gift;
  int64_t open = 0;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    open += gifts.CheckFirstCharge() ? 1 : 0;
    open += gifts.CheckMultiLevelFirstCharge() ? 1 : 0;
    open += gifts.CheckSummonSSCharge() ? 1 : 0;
    open += gifts.CheckEquipSSCharge() ? 1 : 0;
    open += gifts.CheckEquipSCharge() ? 1 : 0;
  }
  benchmark::DoNotOptimize(open);
}
BENCHMARK(OfferChecksTopRight);

}  // namespace
}  // namespace dravik
