// The shops: their stock at login and on request, purchases priced as the client's table prices them and counted
// against their limits, the entries for holders of the plus month card sold to them alone, the random shop's stock,
// which runs out for the next, and its refreshes, and the town's silver and iron bought for gold, up to what the store
// holds; and the energy's points as they come, with the time of the next one. The limits by the day and the refreshes
// start again at the server's midnight, the limits by the week at Monday's and those by the month at the first's.

#include "data/entity/store/shop.h"

#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "features/hero/hero_messages.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/recovery_messages.h"
#include "features/shop/shop_messages.h"
#include "net/records/character.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/gang/guilds.h"
#include "sandbox/server/heroes/roster.h"
#include "sandbox/server/modes/active_boss.h"
#include "sandbox/server/modes/arena.h"
#include "sandbox/server/modes/championship.h"
#include "sandbox/server/modes/world_boss.h"

namespace dravik::sandbox {

using namespace PackShop;
using PackBuildings::C2M_BUY_BUILDINGS_RESOURCES;
using namespace ShopDefs;

namespace {

constexpr int32_t kRefreshCard = 21010003;
constexpr int32_t kEnergyPotion = 21011504;
constexpr int32_t kPotionEnergy = 60;
/// The energy's recovery, sort 1 of the recovering resources, a point every interval of the one-value row 25.
constexpr int32_t kEnergy = 1;
constexpr int32_t kEnergyIntervalRow = 25;

Ref<entity::ShopEquipBasic> RowOf(int32_t shop_type, int32_t id) {
  const auto test = [&](const auto& row) { return row->id == id; };
  switch (shop_type) {
    case SHOP_TYPE_BASIC:
    case SHOP_TYPE_EXCHANGE: return FindSampleRow<entity::ShopEquipBasic>("ShopEquipBasic", test);
    case SHOP_TYPE_RAND: return FindSampleRow<entity::ShopEquipRand>("ShopEquipRand", test);
    default: return FindSampleRow<entity::ShopSeed>("ShopSeed", test);
  }
}

/// The sum of the prices of the next `count` purchases after `bought`.
int64_t PriceOf(const entity::ShopEquipBasic& row, int32_t bought, int32_t count) {
  int64_t total = 0;
  for (int32_t k = bought; k < bought + count; ++k) {
    int64_t price = row.equip_price_add < 1 ? row.equip_price : row.equip_price + int64_t{k} * row.equip_price_add;
    if (row.price_max >= 1) price = std::min<int64_t>(price, row.price_max);
    total += price;
  }
  return total;
}

/// The price in the entry's currency: an amount of the character, or the course and seed items; an unknown currency
/// is an item of no id, which nobody holds.
Price PriceIn(int32_t money_type, int64_t price) {
  switch (money_type) {
    case SHOP_MONEY_TYPE_GOLD: return {.diamonds = price};
    case SHOP_MONEY_TYPE_SILVER: return {.silver = price};
    case SHOP_MONEY_TYPE_HONOUR: return {.honour = price};
    case SHOP_MONEY_TYPE_COURSE: return {.items = {{EquipDefs::FUNCTION_EQUIP_ID_PRIMARY_COURSE, price}}};
    case SHOP_MONEY_TYPE_SEED: return {.items = {{EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED, price}}};
    default: return {.items = {{0, 1}}};
  }
}

/// The next rows of the random shop's table, round the end, in place of its stock.
void Restock(StoreShop& rand) {
  const auto& rows = SampleRows<entity::ShopEquipRand>("ShopEquipRand");
  if (rows.empty()) return;
  size_t next = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rand.entries.empty() && rows[i]->id == static_cast<int32_t>(rand.entries->back()->id)) next = i + 1;
  }
  const size_t count = rand.entries.size();
  rand.entries->clear();
  for (size_t i = 0; i < count; ++i, ++next) {
    rand.entries->push_back(Make<ShopBuyInfo>([&](auto& r) {
      r.id = static_cast<uint32_t>(rows[next % rows.size()]->id);
      r.total_buy_cnt = 0;
    }));
  }
}

/// Starts the counts again of the entries limited by the kind of period, in every shop.
void StartLimitsAgain(Session& session, int32_t limit_type) {
  for (auto& [type, shop] : StoreOf(session).shops) {
    for (const auto& entry : shop->entries) {
      const Ref<entity::ShopEquipBasic> row = RowOf(type, static_cast<int32_t>(entry->id));
      if (row && row->limit_type == limit_type) entry->total_buy_cnt = 0;
    }
  }
}

/// The player's shops, as they stand now: the random shop's stock, once it has run out, followed by the next, as the
/// client asks at the end of its countdown. The counts start again at the turns of the day, week and month, before the
/// request that the client sends at its day change.
Store& ShopsOf(Session& session) {
  Store& store = StoreOf(session);
  StoreShop& rand = *store.shops[SHOP_TYPE_RAND];
  const auto now = static_cast<uint32_t>(ServerTimeSec());
  if (rand.expire <= now) {
    Restock(rand);
    rand.expire += (now - rand.expire) / kRandomStockSeconds * kRandomStockSeconds + kRandomStockSeconds;
  }
  return store;
}

Ref<M2C_SHOP_UPDATE> UpdateOf(const Store& store, int32_t shop_type) {
  const StoreShop& shop = *store.shops[shop_type];
  return Make<M2C_SHOP_UPDATE>([&](auto& r) {
    r.shop_type = static_cast<uint32_t>(shop_type);
    r.data = shop.entries;
    if (shop_type == SHOP_TYPE_RAND) {
      r.expire = shop.expire;
      r.cnt_left = shop.cnt_left;
    }
  });
}

Ref<M2C_SHOP_MAIN> MainOf(const Store& store, const Array<int32_t>& types) {
  return Make<M2C_SHOP_MAIN>([&](auto& r) {
    r.shop_type = types;
    for (const int32_t type : types) {
      const Ref<StoreShop> found = store.shops->Get(type);
      if (!found) continue;
      if (type == SHOP_TYPE_BASIC) r.data_basic = found->entries;
      if (type == SHOP_TYPE_RAND) r.data_rand = found->entries;
      if (type == SHOP_TYPE_BASIC_SEED) r.data_seed_basic = found->entries;
      if (type == SHOP_TYPE_RAND_SEED) r.data_seed_rand = found->entries;
    }
    const StoreShop& rand = *store.shops[SHOP_TYPE_RAND];
    r.expire = rand.expire;
    r.cnt_left = rand.cnt_left;
    r.cnt_total = rand.cnt_total;
  });
}

/// When the next point of energy comes: an interval from the login, the sandbox's stand-in for the server's clock.
struct EnergyClock : IPBData {
  RECORD(EnergyClock);
  FIELD(1, Required<int32_t>, next);

  static void Seed(Session& session, EnergyClock& clock);
};

int32_t EnergyInterval() {
  const auto row =
      FindSampleRow<entity::OneInfoBase>("OneInfoBase", [](const auto& r) { return r->id == kEnergyIntervalRow; });
  return row ? row->value : 0;
}

void RecoverEnergy(Session& session);

void EnergyClock::Seed(Session& /*session*/, EnergyClock& clock) { clock.next = ServerTimeSec() + EnergyInterval(); }

/// The time of the next point, which the server then pushes with the point.
Ref<PackRecovery::M2C_RECOVERY_UPDATE> EnergyRecovery(Session& session) {
  const int32_t interval = EnergyInterval();
  const EnergyClock& clock = SubjectOf<EnergyClock>(session);
  if (interval > 0) session.At("energy", int64_t{clock.next} * 1000, RecoverEnergy);
  return Make<PackRecovery::M2C_RECOVERY_UPDATE>([&](auto& r) {
    r.recovery = Array<Ref<PackRecovery::Recovery>>{Make<PackRecovery::Recovery>([&](auto& e) {
      e.sort_id = kEnergy;
      e.tm = clock.next;
      e.interval = interval;
    })};
  });
}

/// The points of energy that came since the last, up to the cap, and the time of the next.
void RecoverEnergy(Session& session) {
  const int32_t interval = EnergyInterval();
  EnergyClock& clock = SubjectOf<EnergyClock>(session);
  const auto now = ServerTimeSec();
  if (interval < 1 || now < clock.next) return;
  // The points come up to the cap, and the clock runs on to the next point to come.
  const int32_t points = 1 + (now - clock.next) / interval;
  clock.next += points * interval;
  Account& account = AccountOf(session);
  const PackCharacter::Character& role = *account.character;
  const int64_t missing = int64_t{role.max_vit.value_or(0)} - role.vit.value_or(0);
  if (missing > 0) {
    AccountChange change(session, account);
    change.AddMoney("vit", std::min<int64_t>(points, missing));
    change.Send();
  }
  session.Send(EnergyRecovery(session));
}

}  // namespace

// The random shop's refreshes are all there again each day.
ON_NEW_DAY(ShopDailyLimits) {
  StoreShop& rand = *StoreOf(session).shops[SHOP_TYPE_RAND];
  rand.cnt_left = rand.cnt_total;
  StartLimitsAgain(session, SHOP_LIMIT_DAY);
}

ON_NEW_WEEK(ShopWeeklyLimits) { StartLimitsAgain(session, SHOP_LIMIT_WEEK); }

ON_NEW_MONTH(ShopMonthlyLimits) { StartLimitsAgain(session, SHOP_LIMIT_MONTH); }

LOGIN_STEP(Shops) {
  Store& store = ShopsOf(session);
  session.Send(MainOf(store, {SHOP_TYPE_BASIC, SHOP_TYPE_RAND}));
  session.Send(UpdateOf(store, SHOP_TYPE_EXCHANGE));
}

LOGIN_STEP(Recovery) { session.Send(EnergyRecovery(session)); }

HANDLE(C2M_SHOP_MAIN) {
  Store& store = ShopsOf(session);
  const Array<int32_t> types =
      request->shop_type && !request->shop_type->empty()
          ? *request->shop_type
          : Array<int32_t>{SHOP_TYPE_BASIC, SHOP_TYPE_RAND, SHOP_TYPE_BASIC_SEED, SHOP_TYPE_RAND_SEED};
  session.Send(MainOf(store, types));
}

HANDLE(C2M_SHOP_BUY) {
  Store& store = ShopsOf(session);
  Account& account = AccountOf(session);
  const auto type = static_cast<int32_t>(request->shop_type);
  const Ref<StoreShop> shop = store.shops->Get(type);
  const Ref<entity::ShopEquipBasic> row = RowOf(type, static_cast<int32_t>(request->id));
  Ref<ShopBuyInfo> entry;
  if (shop) {
    entry = shop->entries->Find([&](const auto& e) { return e->id == request->id; });
  }
  const auto count = static_cast<int32_t>(request->buy_num);
  if (!entry || !row || count < 1 || row->equip_id != static_cast<int32_t>(request->equip_id)) {
    return Refuse(session, ErrorRow::NotOnSale, Format("entry {0} of shop {1}", request->id, type));
  }
  // The events' challenges are sold for the slot that holds an event.
  const bool challenges = type == SHOP_TYPE_BASIC && IsEventChallengeEntry(row->id);
  if (challenges && !HasEventSlot(session, row->id)) {
    return Refuse(session, ErrorRow::NotOnSale, Format("the challenges of entry {0} without its event", row->id));
  }
  if (row->only_monthcard_plus == 1 && !HoldsPlusCard(store)) {
    return Refuse(session, ErrorRow::PlusCardOnly, Format("entry {0} without the plus card", row->id));
  }
  const auto bought = static_cast<int32_t>(entry->total_buy_cnt);
  if (row->repeat_num > 0 && bought + count > row->repeat_num) {
    return Refuse(session, ErrorRow::SoldOut, Format("{0} more of entry {1}", count, row->id));
  }
  const int64_t price = PriceOf(*row, bought, count);
  AccountChange change(session, account);
  if (price != request->total_price || !Pay(change, PriceIn(row->money_type, price))) {
    return Refuse(session, ErrorRow::CannotPayThePrice, Format("entry {0} at {1}", row->id, request->total_price));
  }
  const int64_t pieces = int64_t{count} * std::max(1, row->equip_num);
  const int32_t use = std::clamp<int32_t>(request->use_num.value_or(0), 0, static_cast<int32_t>(pieces));
  if (row->equip_id == kEnergyPotion && use > 0) {
    change.AddMoney("vit", int64_t{use} * kPotionEnergy);
  }
  // A hero's banner used at once calls the hero.
  const auto item =
      FindSampleRow<entity::EquipDJBase>("EquipDJBase", [&](const auto& r) { return r->id == row->equip_id; });
  const bool hero = item && item->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_HERO && use > 0;
  if (pieces > use && !challenges) change.AddItem(row->equip_id, pieces - use);
  Array<Ref<PackHero::HeroDetail>> joined;
  if (hero) GiveHero(account, change, item->function_value1, joined);
  change.Send();
  if (row->equip_id == EquipDefs::FUNCTION_EQUIP_ID_CHAMPION_SHIP_TICKET) UseChampionshipTickets(session, use);
  if (row->equip_id == EquipDefs::FUNCTION_EQUIP_ID_COUNTER_ARENA) UseArenaTickets(session, use);
  if (row->equip_id == EquipDefs::FUNCTION_EQUIP_ID_WORLD_BOSS) UseWorldBossTickets(session, use);
  if (row->equip_id == EquipDefs::FUNCTION_EQUIP_ID_GANG_BOSS) UseGuildBossTickets(session, use);
  UseActiveBossTickets(session, row->equip_id, use);
  if (challenges) AddEventChallenges(session, row->id, static_cast<int32_t>(pieces));
  if (row->equip_id == kEnergyPotion && use > 0) session.Send(EnergyRecovery(session));
  SendJoined(session, joined);
  if (hero) SendHeadsOf(session, {item->function_value1});
  entry->total_buy_cnt = static_cast<uint32_t>(bought + count);
  session.Send(Make<M2C_SHOP_BUY>([&](auto& r) {
    r.shop_type = request->shop_type;
    r.id = request->id;
    r.equip_id = request->equip_id;
    r.buy_num = request->buy_num;
    r.total_price = request->total_price;
  }));
  session.Send(UpdateOf(store, type));
}

HANDLE(C2M_SHOP_REFRESH) {
  Store& store = ShopsOf(session);
  Account& account = AccountOf(session);
  StoreShop& rand = *store.shops[SHOP_TYPE_RAND];
  if (rand.cnt_left == 0) return Refuse(session, ErrorRow::NoRefreshLeft, "a refresh past the day's");
  AccountChange change(session, account);
  // Without a card, the price of the fixed shop's refresh card, which the client's question shows.
  const auto card = FindSampleRow<entity::ShopEquipBasic>("ShopEquipBasic", [](const auto& row) {
    return row->shop_type == SHOP_TYPE_BASIC && row->equip_id == kRefreshCard;
  });
  const Ref<ShopBuyInfo> bought =
      card ? store.shops[SHOP_TYPE_BASIC]->entries->Find([&](const auto& e) { return e->id == card->id; }) : nullptr;
  const int64_t gold = card ? PriceOf(*card, bought ? static_cast<int32_t>(bought->total_buy_cnt) : 0, 1) : 0;
  if (!Pay(change, {.items = {{kRefreshCard, 1}}}) && (gold < 1 || !Pay(change, {.diamonds = gold}))) {
    return Refuse(session, ErrorRow::CannotPayThePrice, "a refresh without a card or its diamonds");
  }
  change.Send();
  rand.cnt_left -= 1U;
  Restock(rand);
  session.Send<M2C_SHOP_REFRESH>();
  session.Send(UpdateOf(store, SHOP_TYPE_RAND));
}

HANDLE(C2M_BUY_BUILDINGS_RESOURCES) {
  Account& account = AccountOf(session);
  const PackCharacter::Character& role = *account.character;
  const bool silver = request->type == 1;
  if (!silver && request->type != 2) return Refuse(session, ErrorRow::NotOnSale, Format("resource {0}", request->type));
  // At most what the store still holds, at the sandbox's own price: the client's amount and price are only asked.
  const int64_t capacity = silver ? role.max_silver.value_or(0) : role.max_iron.value_or(0);
  const int64_t held = silver ? role.silver.value_or(0) : role.iron.value_or(0);
  const int64_t amount = std::min<int64_t>(request->buy_num, capacity - held);
  if (amount < 1) return Refuse(session, ErrorRow::StoreFull, "resources into a full store");
  const int64_t per_gold = silver ? Statics::GOLD_TO_SILVER : Statics::GOLD_TO_IRON;
  const int64_t price = (amount + per_gold - 1) / per_gold;
  AccountChange change(session, account);
  if (!Pay(change, {.diamonds = price}))
    return Refuse(session, ErrorRow::CannotPayThePrice, "resources without their diamonds");
  change.AddMoney(silver ? "silver" : "iron", amount);
  change.Send();
  session.Send<PackBuildings::M2C_BUY_BUILDINGS_RESOURCES>();
}

}  // namespace dravik::sandbox
