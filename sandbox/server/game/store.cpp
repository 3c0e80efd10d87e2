/*
 * Makes a player's purchase record at first use: StoreOf stamps the time and has MakeShops fill
 * the shops from the sample tables. Later calls return the record without filling it again.
 */
#include "sandbox/server/game/store.h"

#include "data/defs/shop_defs.h"
#include "data/entity/store/shop.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/sample_tables.h"

namespace dravik::sandbox {
namespace {

using namespace ShopDefs;

struct Made {
  bool made = false;
};

/// The random shop's stock lasts three hours, and may be refreshed five times.
constexpr int32_t kRandomStockSeconds = 3 * 3600;
constexpr uint32_t kRefreshes = 5;
constexpr uint32_t kRefreshesLeft = 3;
constexpr int kRandomEntries = 6;

Ref<PackShop::ShopBuyInfo> Entry(int32_t id) {
  return Make<PackShop::ShopBuyInfo>([&](auto& r) {
    r.id = static_cast<uint32_t>(id);
    r.total_buy_cnt = 0;
  });
}

void MakeShops(Store& store) {
  StoreShop& basic = store.shops[SHOP_TYPE_BASIC];
  for (const auto& row : SampleTable<entity::ShopEquipBasic>("ShopEquipBasic")) basic.entries.push_back(Entry(row->id));
  StoreShop& rand = store.shops[SHOP_TYPE_RAND];
  const auto& rows = SampleTable<entity::ShopEquipRand>("ShopEquipRand");
  for (int i = 0; i < kRandomEntries && i < static_cast<int>(rows.size()); ++i)
    rand.entries.push_back(Entry(rows[i]->id));
  // Counted from created_at, which must therefore be set before MakeShops runs: a store made at
  // second 1000 has stock until 11800.
  rand.expire = static_cast<uint32_t>(store.created_at + kRandomStockSeconds);
  rand.cnt_left = kRefreshesLeft;
  rand.cnt_total = kRefreshes;
  // Indexing alone adds the exchange shop, without entries.
  store.shops[SHOP_TYPE_EXCHANGE];
}

}  // namespace

Store& StoreOf(Session& session) {
  Store& store = session.State<Store>();
  // The exchange gives the old flag: false once, which lets the filling run, then true. A second
  // run would append the entries again.
  if (std::exchange(session.State<Made>().made, true)) return store;
  store.created_at = static_cast<int32_t>(ServerTimeMs() / 1000);
  MakeShops(store);
  return store;
}

}  // namespace dravik::sandbox
