#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/samples.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/entity/store/gift.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_utils.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/main_ui/bars/top_right_logic.h"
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

/// Asks `choose` once, outside the timed loop, and fails the run when it asked a pack whether it is on offer more often
/// than it has packs to look at.
void AskEachPackOnce(benchmark::State& state, std::string_view choice, size_t packs, const auto& choose) {
  const int before = entity::GiftBase::avalid_calls;
  choose();
  const auto asked = static_cast<size_t>(entity::GiftBase::avalid_calls - before);
  if (asked > packs) state.SkipWithError(Format("{0} asked {1} times over {2} packs", choice, asked, packs).c_str());
}

/// The gift tab's list and the four choices of the main screen, uncached, over a table of that many packs. Each
/// choice asks each pack it looks at once at most whether it is on offer, or the run fails; the counter is all the
/// choices' questions a pass, per pack of the table.
void GiftChoices(benchmark::State& state) {
  FillGiftTable(static_cast<int>(state.range(0)));
  GiftModel& model = *PluginMM::gift->model;
  size_t grouped = 0;
  for (const auto& [style, group] : model.MultiGiftGroup) grouped += group->size();
  size_t advertised = 0;
  for (const Ref<entity::AdsConfig>& row : DB::AdsConfigList) {
    advertised += (row->adsBeforeGiftbase() ? 1 : 0) + (row->adsAfterGiftbase() ? 1 : 0);
  }
  AskEachPackOnce(state, "the gift tab", DB::GiftBaseList.size(), [&] { model.GetShowGift(); });
  AskEachPackOnce(state, "the activity pack", model.ActivityGiftList->size(), [] { GiftUtils::GetShowActivityGift(); });
  AskEachPackOnce(state, "the day pack", model.DayGiftList->size(), [] { GiftUtils::GetShowDayGift(); });
  AskEachPackOnce(state, "the gift group", grouped, [] { GiftUtils::GetShowMultiGift(); });
  AskEachPackOnce(state, "the advert offer", advertised, [] { GiftUtils::GetShowGiftAds(); });
  int64_t shown = 0;
  const int asked = entity::GiftBase::avalid_calls;
  for (auto _ : state) {
    shown += model.GetShowGift().size();
    shown += GiftUtils::GetShowActivityGift() ? 1 : 0;
    shown += GiftUtils::GetShowDayGift() ? 1 : 0;
    shown += GiftUtils::GetShowMultiGift().size();
    shown += GiftUtils::GetShowGiftAds() ? 1 : 0;
  }
  benchmark::DoNotOptimize(shown);
  state.counters["is_avalid_per_pack"] = static_cast<double>(entity::GiftBase::avalid_calls - asked) /
                                         static_cast<double>(state.iterations() * DB::GiftBaseList.size());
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

/// The offer checks that the top-right bar asks, the gift control's and its icons' own, over 500 packs and a roster
/// of 500 heroes, none of them a hero of the hero offer but the one a new player owns: its check reads the roster.
void OfferChecksTopRight(benchmark::State& state) {
  FillGiftTable(500);
  GiveRoster(500);
  const GiftControl& gifts = *PluginMM::gift;
  int64_t open = 0;
  state.counters["heroes"] = static_cast<double>(PluginMM::hero->model->heroList.size());
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    open += gifts.CheckFirstCharge() ? 1 : 0;
    open += gifts.CheckMultiLevelFirstCharge() ? 1 : 0;
    open += gifts.CheckSummonSSCharge() ? 1 : 0;
    open += gifts.CheckEquipSSCharge() ? 1 : 0;
    open += gifts.CheckEquipSCharge() ? 1 : 0;
    open += TopRightLogic::IsGiftOfferOpen(TopRightMenuType::ChargeHero, 50) ? 1 : 0;
    open += TopRightLogic::IsGiftOfferOpen(TopRightMenuType::SummonSS, 60) ? 1 : 0;
    open += TopRightLogic::IsGiftOfferOpen(TopRightMenuType::EquipSS, 68) ? 1 : 0;
    open += TopRightLogic::IsGiftOfferOpen(TopRightMenuType::EquipS, 130) ? 1 : 0;
  }
  benchmark::DoNotOptimize(open);
}
BENCHMARK(OfferChecksTopRight);

}  // namespace
}  // namespace dravik
