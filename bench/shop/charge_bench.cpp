/*
 * Measures two parts of the shop: the questions put to the open-activity list, and the redraw of
 * the charge page. Both get their data as server messages dispatched through OpcodeMap. The first
 * makes the activity control itself when none exists; the second logs in, opens the window and
 * fills the page before it measures. The second's figures are in its counters, since its one
 * iteration also spans waits and idle frames.
 */
#include <chrono>

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/shop.h"
#include "data/entity/store/shop.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_open_messages.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_logic.h"
#include "features/shop/charge/charge_messages.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/json/json.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

using namespace PackActivityOpen;
using sandbox::ClientDriver;

/// The offer icons' questions to the open-activity list of 200 entries: is it open, and until when.
void OfferChecksOpenActivities(benchmark::State& state) {
  // This bench does not log in, so the control may not exist yet. One that is already there is
  // kept, and OnAppInit runs only for a new one, before the list is dispatched.
  if (!PluginMM::activity_open) {
    PluginMM::activity_open = New<ActivityOpenControl>();
    PluginMM::activity_open->model->OnAppInit();
  }
  const Ref<ActivityOpenModel>& model = PluginMM::activity_open->model;
  Array<Ref<activityOpenInfo>> entries;
  for (int i = 0; i < 200; ++i) {
    entries.push_back(Make<activityOpenInfo>([&](auto& r) {
      r.sort_id = 1 + i % 3;
      r.subclass_id = i;
      r.open_status = 1;
      // Entries 0, 2, 4 and so on get a close time and the odd ones none, so the list holds both
      // kinds.
      r.close_time = i % 2 == 0 ? Optional<int32_t>(2'000'000'000) : std::nullopt;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(M2C_GET_ACTIVITY_OPEN_LIST::kOpcode),
                            Make<M2C_GET_ACTIVITY_OPEN_LIST>([&](auto& r) { r.info_list = entries; }));
  // Sums flags and end times alike, only so that the calls have a used result. It has 64 bits
  // because two end times of 2,000,000,000 already overflow an int32_t.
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

/// More diamond packs, copies of the first with their looping effect, until the page lists 20 products.
void AddProducts(const Weak<List>& list) {
  const Ref<entity::VoucherMallBase> first = DB::VoucherMallBaseMap[1];
  // The loop adds to the tables, not to the list, so the copies made so far are added to
  // ItemCount(). With 6 products listed it makes ids 9001 to 9014; with 20 or more it makes none.
  for (int id = 9001; list->ItemCount() + (id - 9001) < 20; ++id) {
    const auto copy = ConvertUtils::CopyProbufFields(first, New<entity::VoucherMallBase>());
    copy->id = id;
    copy->show_effect = Value::TableOf({{"effect_id", 404098}}).AsTable();
    DB::VoucherMallBaseList.push_back(copy);
    DB::VoucherMallBaseMap.Set(id, copy);
  }
}

int LiveEffects(const Weak<SceneObject>& under) {
  int count = 0;
  for (const auto& effect : under->GetComponentsInChildren<ParticalInstance>()) count += effect->IsActiveAndEnabled();
  return count;
}

/// The charge page redrawn by 100 changes of the purchase counts: nothing piles up, and a warm redraw costs what the
/// first did.
void ChargeTabRedraw(benchmark::State& state) {
  HomeClient();
  PluginMM::shop->showShop(ShopPanel::CHARGE);
  const Ref<ShopPanel> shop = ClientDriver::WaitForPanel<ShopPanel>();
  const Weak<List> list = shop->m_charge->FindChild<List>("itemlist");
  ClientDriver::WaitUntil("the month cards", [&] { return PluginMM::charge->model->month_plusinfo != nullptr; });
  ClientDriver::RunFor(0.5);
  AddProducts(list);
  const auto counts = Make<PackVoucherMall::M2C_VOUCHER_MALL_UPDATE>([](auto& r) {
    r.data = Array{Make<PackVoucherMall::VoucherMallInfo>([](auto& info) {
      info.id = 1;
      info.total_buy_cnt = 1;
    })};
  });
  // Times the dispatch alone, in milliseconds; frames run afterwards are outside the figure.
  const auto redraw = [&] {
    const auto start = std::chrono::steady_clock::now();
    OpcodeMap::DispatchProbuf(ToInt(counts->kOpcode), counts);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    const double first = redraw();
    ClientDriver::WaitUntil("the products", [&] { return list->ItemCount() == 20; });
    ClientDriver::RunFor(0.1);
    // The baseline is taken once the added packs are listed, so their arrival does not count as
    // growth.
    const int items = list->ItemCount();
    const int effects = LiveEffects(list->sceneObject());
    double warm = 0;
    // No frame is run between these redraws; the short run after them comes before the second
    // count.
    for (int i = 0; i < 100; ++i) warm += redraw();
    ClientDriver::RunFor(0.1);
    state.counters["first_ms"] = first;
    state.counters["warm_ms"] = warm / 100;
    state.counters["items_grown"] = list->ItemCount() - items;
    state.counters["effects"] = effects;
    state.counters["effects_grown"] = LiveEffects(list->sceneObject()) - effects;
  }
}
BENCHMARK(ChargeTabRedraw)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
