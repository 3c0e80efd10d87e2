/*
 * Fills a new player's record of purchases from the sample tables and fixed starting values, and
 * lets one feature send another's state. Seeding stamps the creation time and makes the empty
 * containers, then fills the shops, the charge offers and the funds in turn. The end times are
 * reckoned from that one stamp, so they agree with each other. Apart from this, a request can be
 * run through the registered handlers as if the client had sent it.
 */
#include "sandbox/server/game/accounts/store.h"

#include "data/defs/shop_defs.h"
#include "data/entity/store/shop.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

// The header declares these tables as built elsewhere, and this is where they are built. A record
// type added to the store must join the list in that macro.
DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_STORE_RECORDS);

namespace dravik::sandbox {
namespace {

using namespace ShopDefs;

/// The random shop may be refreshed five times.
constexpr uint32_t kRefreshes = 5;
// Three of the five are left, so a new player starts as if two had been used.
constexpr uint32_t kRefreshesLeft = 3;
constexpr int kRandomEntries = 6;

Ref<PackShop::ShopBuyInfo> Entry(int32_t id) {
  return Make<PackShop::ShopBuyInfo>([&](auto& r) {
    r.id = static_cast<uint32_t>(id);
    r.total_buy_cnt = 0;
  });
}

/// The shop of the type, made empty if the store has none yet.
StoreShop& ShopOf(Store& store, int32_t type) {
  // Must stay a reference to the hash's own slot: assigning to a copy would make a shop that the
  // store never holds.
  Ref<StoreShop>& shop = store.shops->GetOrAdd(type);
  if (!shop) {
    shop = Make<StoreShop>([](auto& s) {
      s.entries = Repeated<PackShop::ShopBuyInfo>::Make();
      s.expire = 0U;
      s.cnt_left = 0U;
      s.cnt_total = 0U;
    });
  }
  return *shop;
}

// Appends to whatever the shops hold, so it belongs on a fresh store; a second run would list
// every entry twice.
void MakeShops(Store& store) {
  // The fixed shop's table also holds the exchange groups' goods.
  for (const auto& row : SampleRows<entity::ShopEquipBasic>("ShopEquipBasic")) {
    if (row->shop_type == SHOP_TYPE_BASIC || row->shop_type == SHOP_TYPE_EXCHANGE) {
      ShopOf(store, row->shop_type).entries->push_back(Entry(row->id));
    }
  }
  for (const auto& row : SampleRows<entity::ShopSeed>("ShopSeed")) {
    if (row->shop_type == SHOP_TYPE_BASIC_SEED || row->shop_type == SHOP_TYPE_RAND_SEED) {
      ShopOf(store, row->shop_type).entries->push_back(Entry(row->id));
    }
  }
  StoreShop& rand = ShopOf(store, SHOP_TYPE_RAND);
  const auto& rows = SampleRows<entity::ShopEquipRand>("ShopEquipRand");
  // Takes the table's first rows, six at most, or all of them if the table is shorter.
  for (int i = 0; i < kRandomEntries && i < static_cast<int>(rows.size()); ++i)
    rand.entries->push_back(Entry(rows[i]->id));
  rand.expire = static_cast<uint32_t>(store.created_at + kRandomStockSeconds);
  rand.cnt_left = kRefreshesLeft;
  rand.cnt_total = kRefreshes;
}

/// Collected one day's share so far, yesterday, and running nine more days.
constexpr int32_t kGoldBagTotal = 3000;
constexpr int32_t kGoldBagDaily = 300;
// Nine shares of 300 make the 2700 still to come after the first 300 of 3000, so the three
// constants change together.
constexpr int32_t kGoldBagDays = 9;
/// The charge achievements run a week, for a hero that the new player lacks.
constexpr int32_t kAchievementDays = 7;
constexpr int32_t kAchievementHero = 11401;
constexpr int32_t kAchievementScore = 40;
constexpr int32_t kAchievementTarget = 100;

// A card never bought is a record with month 0, which is earlier than any yyyyMM, and not a null.
Ref<PackMonthCard::month_card_info> NoCard() {
  return Make<PackMonthCard::month_card_info>([](auto& r) {
    r.expire_year_month = 0;
    r.can_get_reward_num = 0;
  });
}

// `status` is 0 while under way, 1 when ready to claim and 2 once taken. A `reset_time` of 0 is
// for achievements that do not start again.
Ref<PackVoucherAchieve::VoucherDetail> Achievement(int32_t id, int32_t value, int32_t target, uint8_t status,
                                                   int32_t reset_time = 0) {
  return Make<PackVoucherAchieve::VoucherDetail>([&](auto& r) {
    r.id = id;
    r.value = value;
    r.target = target;
    r.reset_time = reset_time;
    r.status = status;
  });
}

void MakeCharge(Store& store) {
  const int32_t now = store.created_at;
  store.normal_card = NoCard();
  store.plus_card = NoCard();
  store.gold_bag = Make<PackGoldBag::M2C_GOLD_BAG_INFO>([&](auto& r) {
    r.get_gold = kGoldBagDaily;
    r.total_gold = kGoldBagTotal;
    r.expire_time = now + kGoldBagDays * kDay;
    r.award_last_time = now - kDay;
    r.single_day_gold = kGoldBagDaily;
  });
  // Ready to claim, two of three, taken, and the day's spending that starts again at midnight.
  store.achieve = Make<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN>([&](auto& r) {
    r.is_open = 1;
    r.get_hero_status = 0;
    r.datas = Array{Achievement(1, 300, 300, 1), Achievement(2, 2, 3, 0), Achievement(3, 1, 1, 2),
                    Achievement(4, 0, 500, 0, now - now % kDay + kDay)};
    r.end_time = now + kAchievementDays * kDay;
    r.cur_score = kAchievementScore;
    r.target_score = kAchievementTarget;
    r.award_hero_id = kAchievementHero;
  });
}

/// The funds, none bought, the first with two goals reached.
void MakeFunds(Store& store) {
  constexpr int32_t kReachedAtStart = 2;
  const auto& goals = SampleRows<entity::FundTask>("FundTask");
  for (const auto& fund : SampleRows<entity::FundBase>("FundBase")) {
    store.funds->push_back(Make<PackFund::FundList>([&](auto& r) {
      r.fund_id = fund->id;
      r.is_buy = 0;
      r.task_list = Array<Ref<PackFund::TaskList>>();
      // Counts down over the fund's own goals: fund 1 starts at 2, so its goals get 1, 1, 0, 0 and
      // so on, while the others start at 0 and get only zeros.
      int reached = fund->id == 1 ? kReachedAtStart : 0;
      for (const auto& goal : goals) {
        // Goals belong to a fund by `sort_id`, not by its id. Skipping comes before the countdown,
        // so another fund's goals do not use it up.
        if (goal->fund_sort_id != fund->sort_id) continue;
        r.task_list->push_back(Make<PackFund::TaskList>([&](auto& t) {
          t.task_id = goal->id;
          t.is_get = reached-- > 0 ? 1 : 0;
        }));
      }
    }));
  }
}

}  // namespace

void Store::Seed(Session& /*session*/, Store& store) {
  store.created_at = ServerTimeSec();
  store.shops = IntHash<StoreShop>::Make();
  store.products = IntHash<int32_t>::Make();
  store.charges = 0;
  store.first_voucher_status = 0;
  store.gifts_bought = IntHash<int32_t>::Make();
  store.gifts_total = IntHash<int32_t>::Make();
  store.client_data = "";
  store.funds = Repeated<PackFund::FundList>::Make();
  store.settled = Repeated<std::string>::Make();
  // The three fillers read `created_at` or append to the containers made above, so they must come
  // after them.
  MakeShops(store);
  MakeCharge(store);
  MakeFunds(store);
}

void AnswerAsAsked(Session& session, OpCodes_C2S opcode, const Bytes& payload) {
  // The encoding named here must match the payload, which the header's template writes with
  // `CPBEncode`.
  for (const Handler& handler : Handlers::Find(opcode))
    handler(session, Request{opcode, Net::EncodeType::ProBuf, payload});
}

}  // namespace dravik::sandbox
