// The market's redraw on a logged-in client: the merchant's twelve goods against bags of 40 and 400 entries.

#include <benchmark/benchmark.h>

#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "features/bag/package_messages.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_logic.h"
#include "features/shop/shop_messages.h"
#include "features/shop/shop_panel.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/client_driver.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

constexpr int kShelf = 12;
constexpr int32_t kFirstRandom = 201;
/// Pieces, which the merchant's dots compare, and fruit.
constexpr std::array<int32_t, 4> kBagItems{22010101, 22010201, 21010115, 21010344};

// The login, the stock and the opening of the window happen once in the process, in the static's
// initialiser. Later calls only look the panel up again.
Ref<ShopPanel> LogInOnTheMarket() {
  static const bool done = [] {
    HomeClient();
    // The stock, ids 201 to 212 with nothing bought, is dispatched before the window is opened.
    OpcodeMap::DispatchProbuf(ToInt(PackShop::M2C_SHOP_UPDATE::kOpcode), Make<PackShop::M2C_SHOP_UPDATE>([](auto& r) {
      r.shop_type = 2U;
      r.expire = 2'000'000'000U;
      for (int i = 0; i < kShelf; ++i) {
        r.data.Ensure().push_back(Make<PackShop::ShopBuyInfo>([&](auto& e) {
          e.id = static_cast<uint32_t>(kFirstRandom + i);
          e.total_buy_cnt = 0U;
        }));
      }
    }));
    PluginMM::shop->showShop("menu_shop");
    ClientDriver::WaitUntil("the market", [] {
      const Ref<ShopPanel> market = FindOne<ShopPanel>();
      // The panel may not exist at the first polls, so it is tested before its market page is
      // read.
      return market && market->m_shop->Visible();
    });
    return true;
  }();
  (void)done;
  return FindOne<ShopPanel>();
}

void GiveBag(int count) {
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode),
                            Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([&](auto& r) {
    for (int slot = 1; slot <= count; ++slot) {
      r.items.Ensure().push_back(Make<PackChItemPackage::ItemPackage>([&](auto& e) {
        e.order_by = static_cast<int16_t>(slot);
        // Slot 1 takes the second item and slot 4 the first, so 40 entries hold each of the four
        // items 10 times, and 400 hold each 100 times.
        e.equip_id = kBagItems[slot % kBagItems.size()];
        // Entries of the same item still differ by this id, 5001 for slot 1.
        e.ch_equip_id = 5000 + slot;
        e.stack_num = 1;
      }));
    }
    r.size_show = 1000;
  }));
}

/// One redraw of the market: its dots take one pass over the bag, whatever its size.
void RandomShelf(benchmark::State& state) {
  LogInOnTheMarket();
  // The bag is given on each run, since the login step is skipped after the first.
  GiveBag(static_cast<int>(state.range(0)));
  const int passes = ShopLogic::bag_passes;
  for (auto _ : state) PluginMM::shop->model->OnDataUpdate.Invoke();
  // The counter runs on across benches, so only the difference since the start of the loop is
  // used: 30 more passes over 30 draws give 1.
  state.counters["bag_passes_per_draw"] =
      static_cast<double>(ShopLogic::bag_passes - passes) / static_cast<double>(state.iterations());
}
BENCHMARK(RandomShelf)->Arg(40)->Arg(400);

}  // namespace
}  // namespace dravik
