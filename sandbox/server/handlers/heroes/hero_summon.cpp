// Hero summoning. The sandbox's own rules stand in for the server's: a draw weighs the pool's rate rows by their
// ratio and takes a hero of that quality from the pool's heroes; a hero the player has gives its fragments, and seeds
// from quality 4. A normal free draw returns four hours after it is used, a daily one at the server's midnight. The
// Festival pool ends three days and the element pool two days after the player's first summoning request. A newcomer's
// first two draws bring heroes new to it.

#include "data/defs/hero_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/store/summon.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/summon/summon_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/roster.h"
#include "sandbox/server/heroes/summons.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {

using namespace PackGetHero;
using PackHeroPoolStamp::C2M_HERO_POOL_STAMP;

namespace {

/// The tour's draws: the first, pool 1's free draw, brings a hero new to the roster.
constexpr uint32_t kTourSeed = 8;

constexpr int32_t kHeroPool = 1;
constexpr int32_t kSummonSeed = 21010344;
constexpr int32_t kMonthHeroDraws = 150;
constexpr int32_t kFreeDrawHours = 4;
constexpr int32_t kNewcomerNewHeroes = 2;
/// The newcomer's team, and its places.
constexpr int32_t kNewcomersTeam = 1;
constexpr int kTeamPlaces = 5;
/// The timed pools' days from the player's first summoning request.
const std::map<int32_t, int32_t> kPoolDays = {{3, 3}, {7, 2}};

Ref<entity::HeroPool> PoolRow(int32_t pool_id) {
  return FindSampleRow<entity::HeroPool>("HeroPool", [&](const auto& row) { return row->id == pool_id; });
}

int32_t EndOf(const Summons& summons, int32_t pool_id) {
  const auto days = kPoolDays.find(pool_id);
  return days == kPoolDays.end() ? 0 : summons.created_at + days->second * kDay;
}

/// The pool's row while it is open, else null.
Ref<entity::HeroPool> OpenPool(const Summons& summons, int32_t pool_id) {
  const Ref<entity::HeroPool> row = PoolRow(pool_id);
  const int32_t end = row ? EndOf(summons, pool_id) : 0;
  return row && (end == 0 || end >= ServerTimeSec()) ? row : nullptr;
}

Array<Ref<HeroPoolViewAd>> AdCounts(const Summons& summons) {
  Array<Ref<HeroPoolViewAd>> counts;
  for (const auto& row : SampleRows<entity::HeroPool>("HeroPool")) {
    if (row->view_ad_num <= 0) continue;

    counts.push_back(Make<HeroPoolViewAd>([&](auto& v) {
      v.pool_id = row->id;
      v.my_ad_view = summons.ad_views->Get(row->id);
    }));
  }
  return counts;
}

/// A spent free draw that has come due returns.
void RefreshFree(Summons& summons) {
  const int32_t now = ServerTimeSec();
  if (summons.normal_free < 1 && summons.next_normal_free_time <= now) summons.normal_free = 1;
  if (summons.daily_free < 1 && summons.next_daily_free_time <= now) summons.daily_free = 1;
}

Ref<M2C_GET_HERO_GET_FREE_INFO> FreeInfoOf(Summons& summons) {
  RefreshFree(summons);
  return Make<M2C_GET_HERO_GET_FREE_INFO>([&](auto& r) {
    r.free_info = Make<FreeInfo>([&](auto& f) {
      f.normal_get_hero = summons.normal_free;
      f.next_normal_get_hero_time = summons.normal_free > 0 ? 0 : *summons.next_normal_free_time;
      f.daily_get_hero = summons.daily_free;
      f.next_daily_get_hero_time = summons.daily_free > 0 ? 0 : *summons.next_daily_free_time;
      f.total_get_hero_times = summons.total;
      f.month_hero_times = summons.month_hero_times;
    });
  });
}

template <class Row>
Ref<Row> Pick(SummonDraws& draws, const Array<Ref<Row>>& rows, auto weight) {
  int64_t total = 0;
  for (const auto& row : rows) total += std::max<int64_t>(0, weight(*row));
  if (total <= 0) return nullptr;
  int64_t at = std::uniform_int_distribution<int64_t>(0, total - 1)(draws);
  for (const auto& row : rows) {
    at -= std::max<int64_t>(0, weight(*row));
    if (at < 0) return row;
  }
  return nullptr;
}

/// A hero of the pool, of a quality weighed by the pool's rates.
int32_t DrawHero(Summons& summons, int32_t pool_id) {
  Array<Ref<entity::HeroPoolRatio>> rates;
  for (const auto& row : SampleRows<entity::HeroPoolRatio>("HeroPoolRatio")) {
    if (row->group_id == pool_id) rates.push_back(row);
  }
  SummonDraws draws(summons);
  const auto rate = Pick(draws, rates, [](const auto& row) { return row.ratio; });
  Array<Ref<entity::HeroPoolHeros>> heroes;
  for (const auto& row : SampleRows<entity::HeroPoolHeros>("HeroPoolHeros")) {
    if (row->hero_pool_id == pool_id && row->is_month_hero == 0 && (!rate || row->quality == rate->quality)) {
      heroes.push_back(row);
    }
  }
  const auto hero = Pick(draws, heroes, [](const auto&) { return 1; });
  return hero ? int32_t{hero->hero_id} : 0;
}

/// A newcomer's first two draws each bring a hero that the roster lacks, so that the tutorial's line-up grows by two:
/// the first such hero in the pool's list. Any later draw, or one in a pool that holds no missing hero, goes as usual.
int32_t DrawFor(Session& session, Summons& summons, int32_t pool_id, int32_t draws_before) {
  if (draws_before < kNewcomerNewHeroes && IsNewcomer(session)) {
    const Account& account = AccountOf(session);
    for (const auto& row : SampleRows<entity::HeroPoolHeros>("HeroPoolHeros")) {
      if (row->hero_pool_id != pool_id || row->is_month_hero != 0) continue;
      const int32_t hero_id = row->hero_id;
      if (!account.heroes->Any([&](const auto& hero) { return hero->hero_id == hero_id; })) return hero_id;
    }
  }
  return DrawHero(summons, pool_id);
}

/// A hero that a newcomer's first draws bring takes the next empty place of its team, which the next stage's guides
/// expect whole; the client is told before the draw's reply.
void JoinNewcomersTeam(Session& session, const GetOneHero& drawn, int32_t draws_before) {
  if (draws_before >= kNewcomerNewHeroes || drawn.is_get_hero != 1 || !IsNewcomer(session)) return;
  const Ref<PackZhenRong::ZhenRongDetail> team = FindLineup(AccountOf(session), kNewcomersTeam);
  if (!team) return;
  auto& places = team->hero_info.Ensure();
  Ref<PackZhenRong::ZhenRongHeroInfo> place = places.Find([](const auto& p) { return p->ch_hero_id == 0; });
  if (!place && places.size() < kTeamPlaces) {
    place = places.emplace_back(Make<PackZhenRong::ZhenRongHeroInfo>([](auto& p) {
      p.equips = Array{Make<PackChEquip::ChEquip>([](auto& slot) {
        slot.id = 0;
        slot.equip_id = 0;
      })};
    }));
  }
  if (!place) return;
  place->hero_id = drawn.hero_id;
  place->ch_hero_id = drawn.ch_hero_id;
  session.Send(Make<PackZhenRong::M2C_ZHENRONG_UPDATE>([&](auto& r) { r.data.Ensure().push_back(team); }));
}

Ref<entity::HeroBase> BaseOf(int32_t hero_id) {
  return FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == hero_id; });
}

/// One draw's hero given to the account: a new hero joins the roster, one it has gives fragments and seeds.
class Giving {
 public:
  Giving(Session& session, AccountChange& change) : _account(AccountOf(session)), _change(change) {}

  Ref<GetOneHero> Give(int32_t hero_id) {
    const Ref<GetOneHero> result = GiveHero(_account, _change, hero_id, _changed);
    const Ref<entity::HeroBase> base = BaseOf(hero_id);
    const int32_t quality = base ? base->quality : 3;
    if (result->is_get_hero == 0 && quality >= 4) {
      result->add_hero_seed = 5 * (quality - 3);
      _change.AddItem(kSummonSeed, *result->add_hero_seed);
    }
    return result;
  }

  /// The roster's changes, before the reply.
  void Send(Session& session) const { SendJoined(session, _changed); }

 private:
  Account& _account;
  AccountChange& _change;
  Array<Ref<PackHero::HeroDetail>> _changed;
};

int32_t MonthHeroId() {
  const int month = DateTime::UnixEpoch().AddSeconds(ServerTimeSec()).Month();
  const auto row = FindSampleRow<entity::HeroPoolMonthHeros>("HeroPoolMonthHeros",
                                                             [&](const auto& r) { return r->month_num == month; });
  return row ? row->hero_id : 0;
}

/// Counts the draws toward the month's hero, in a pool that has one; at 150 the month's hero comes besides them.
Array<Ref<GetOneHero>> CountMonth(Summons& summons, const entity::HeroPool& row, int draws, Giving& giving) {
  Array<Ref<GetOneHero>> month;
  summons.total += draws;
  if (row.is_has_month_hero != 1) return month;
  for (int i = 0; i < draws; ++i) {
    if ((summons.month_hero_times += 1) < kMonthHeroDraws) continue;
    summons.month_hero_times -= kMonthHeroDraws;
    if (const int32_t hero_id = MonthHeroId()) {
      const Ref<GetOneHero> hero = giving.Give(hero_id);
      hero->is_month_hero = 1;
      month.push_back(hero);
    }
  }
  return month;
}

/// Why the account cannot pay a draw's price: its scrolls or coupons, else its diamonds.
ErrorRow ShortOf(const Account& account, const Price& price) {
  for (const auto& [equip_id, count] : price.items) {
    if (count > 0 && (equip_id <= 0 || CountOf(account, equip_id) < count)) return ErrorRow::TooFewScrolls;
  }
  return ErrorRow::TooFewDiamondsToSummon;
}

}  // namespace

HANDLE(C2M_GET_HERO_GET_FREE_INFO) { session.Send(FreeInfoOf(SummonsOf(session))); }

HANDLE(C2M_GET_HERO_POOL_LIST) {
  Summons& summons = SummonsOf(session);
  session.Send(Make<M2C_GET_HERO_POOL_LIST>([&](auto& r) {
    auto& pools = r.hero_pool_list.Ensure();
    for (const auto& row : SampleRows<entity::HeroPool>("HeroPool"))
      pools.push_back(HeroPoolRecord(*row, EndOf(summons, row->id)));
    r.hero_pool_view_ad = AdCounts(summons);
    auto& first_ten = r.hero_pool_first_ten.Ensure();
    first_ten.push_back(Make<HeroPoolFirstTen>([&](auto& f) {
      f.pool_id = HeroPoolDefs::SPECIAL_POOL_ID_2;
      f.finish_first = summons.first_ten->Get(HeroPoolDefs::SPECIAL_POOL_ID_2);
    }));
  }));
}

HANDLE(C2M_GET_HERO_ONE_HERO) {
  Summons& summons = SummonsOf(session);
  Account& account = AccountOf(session);
  const Ref<entity::HeroPool> row = OpenPool(summons, request->pool_id);
  if (!row)
    return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::SummonClosed,
                                          Format("a draw of pool {0}", request->pool_id));
  RefreshFree(summons);
  const int32_t coupon = request->coupon_id;
  const bool has_coupon = coupon > 0 && row->coupon_equip_ids.Contains(coupon);
  Price price;
  bool free = false;
  if (request->is_free == 1) {
    const int32_t count =
        row->free_id == HeroPoolDefs::FREE_ID_FOR_DAILY_GET_HERO ? summons.daily_free : summons.normal_free;
    if (row->free_id <= 0 || count < 1)
      return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::NoFreeSummon, "a free draw not yet due");
    free = true;
  } else if (request->is_use_equip == 1 || request->is_use_equip2 == 1) {
    const int32_t item = request->is_use_equip == 1 ? row->equip_id : row->equip_id2;
    if (item <= 0)
      return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::TooFewScrolls,
                                            "a draw by a scroll that the pool takes none of");
    // A coupon that saves the whole ticket leaves none to take, as the client's confirmation says.
    price.items.push_back({item, std::max(0, row->equip_num_for_1 - (has_coupon ? row->coupon_equip_num : 0))});
  } else if (request->is_use_gold == 1 && row->is_use_gold == 1) {
    price.diamonds = std::max(0, row->gold_num_for_1 - (has_coupon ? row->coupon_gold_num : 0));
  } else {
    return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::TooFewScrolls,
                                          "a draw that names no way of paying the pool takes");
  }
  if (!free && has_coupon) price.items.push_back({coupon, 1});
  AccountChange change(session, account);
  if (!Pay(change, price))
    return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ShortOf(account, price), "a draw that the account cannot pay for");
  if (free && row->free_id == HeroPoolDefs::FREE_ID_FOR_DAILY_GET_HERO) {
    summons.daily_free = 0;
    summons.next_daily_free_time = static_cast<int32_t>((ServerDay() + 1) * kDay);
  } else if (free) {
    summons.normal_free = 0;
    summons.next_normal_free_time = ServerTimeSec() + kFreeDrawHours * 3600;
  }
  Giving giving(session, change);
  const int32_t draws_before = summons.total;
  const Ref<GetOneHero> result = giving.Give(DrawFor(session, summons, row->id, draws_before));
  const Array<Ref<GetOneHero>> month = CountMonth(summons, *row, 1, giving);
  change.Send();
  giving.Send(session);
  JoinNewcomersTeam(session, *result, draws_before);
  if (free) session.Send(FreeInfoOf(summons));
  session.Send(Make<M2C_GET_HERO_ONE_HERO>([&](auto& r) {
    r.result = result;
    if (!month.empty()) r.result2 = month[0];
    r.pool_id = row->id;
    r.month_hero_times = summons.month_hero_times;
  }));
  CountTitleTasks(session, {.task_type = TaskDefs::TASK_TYPE_CNT_ZHAOHUAN});
}

HANDLE(C2M_GET_HERO_TEN_HERO) {
  Summons& summons = SummonsOf(session);
  Account& account = AccountOf(session);
  const Ref<entity::HeroPool> row = OpenPool(summons, request->pool_id);
  if (!row)
    return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::SummonClosed,
                                          Format("ten draws of pool {0}", request->pool_id));
  const int32_t t1 = request->use_equip_times;
  const int32_t t2 = request->use_equip2_times;
  if (t1 < 0 || t2 < 0 || t1 + t2 > 10)
    return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::TooFewScrolls, "ten draws of other counts");
  // The client's split: coupons lower the draws that items pay, the first item's then the second's, and the rest of
  // them lower the diamonds.
  int64_t coupons = 0;
  for (const auto& [id, num] : {std::pair{request->coupon_id1, request->coupon_id1_num},
                                std::pair{request->coupon_id2, request->coupon_id2_num}}) {
    if (id > 0 && num > 0) {
      if (!row->coupon_equip_ids.Contains(id))
        return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::TooFewScrolls, "another pool's coupon");
      coupons += num;
    }
  }
  const int64_t e1 = row->equip_num_for_1;
  const int64_t p = e1 - row->coupon_equip_num;
  int64_t item1 = 0;
  int64_t item2 = 0;
  int64_t diamonds = 0;
  int64_t left = coupons;
  if (t1 == 10) {
    item1 = row->equip_num_for_10 - coupons * row->coupon_equip_num;
  } else {
    const int64_t c1 = std::min<int64_t>(left, t1);
    item1 = c1 * p + (t1 - c1) * e1;
    left -= c1;
    const int64_t c2 = std::min<int64_t>(left, t2);
    item2 = c2 * p + (t2 - c2) * e1;
    left -= c2;
    diamonds = row->gold_num_for_10 - int64_t{row->gold_num_for_1} * (t1 + t2) - left * row->coupon_gold_num;
    if (t1 + t2 == 0 && row->is_use_gold != 1) {
      return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::TooFewScrolls,
                                            "ten draws for diamonds in a pool that takes none");
    }
  }
  const Price price{.diamonds = std::max<int64_t>(0, diamonds),
                    .items = {{row->equip_id, item1},
                              {row->equip_id2, item2},
                              {request->coupon_id1, request->coupon_id1_num},
                              {request->coupon_id2, request->coupon_id2_num}}};
  AccountChange change(session, account);
  if (!Pay(change, price))
    return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ShortOf(account, price),
                                          "ten draws that the account cannot pay for");
  Giving giving(session, change);
  const int32_t draws_before = summons.total;
  Array<Ref<GetOneHero>> results;
  for (int i = 0; i < 10; ++i) results.push_back(giving.Give(DrawFor(session, summons, row->id, draws_before + i)));
  const Array<Ref<GetOneHero>> month = CountMonth(summons, *row, 10, giving);
  if (summons.first_ten->Contains(row->id)) summons.first_ten->Set(row->id, 1);
  const auto [stamp_id, stamp_index] =
      row->is_has_stamp == 1 ? StampTenDraw(session, change, kHeroPool, row->id) : std::pair{0, 0};
  change.Send();
  giving.Send(session);
  for (int i = 0; i < results.size(); ++i) JoinNewcomersTeam(session, *results[i], draws_before + i);
  if (stamp_id > 0) SendStamps(session, kHeroPool, row->id);
  session.Send(Make<M2C_GET_HERO_TEN_HERO>([&](auto& r) {
    r.result = results;
    if (!month.empty()) r.result2 = month;
    if (stamp_id > 0) {
      r.stamp_suite_id = stamp_id;
      r.stamp_suite_index = stamp_index;
    }
    r.pool_id = row->id;
    r.month_hero_times = summons.month_hero_times;
  }));
  CountTitleTasks(session, {.task_type = TaskDefs::TASK_TYPE_CNT_ZHAOHUAN, .amount = 10});
}

HANDLE(C2M_GET_HERO_VIEW_AD) {
  Summons& summons = SummonsOf(session);
  const Ref<entity::HeroPool> row = OpenPool(summons, request->pool_id);
  if (!row)
    return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::SummonClosed,
                                          Format("an advert of pool {0}", request->pool_id));
  int32_t& seen = summons.ad_views->GetOrAdd(row->id);
  if (row->view_ad_num <= 0 || seen >= row->view_ad_num || row->equip_id <= 0) {
    return Refuse<M2C_GET_HERO_HAS_ERROR>(session, ErrorRow::NoFreeSummon, "an advert past the pool's count");
  }
  ++seen;
  AccountChange change(session, AccountOf(session));
  change.AddItem(row->equip_id, row->equip_num_for_1);
  change.Send();
  session.Send(Make<M2C_GET_HERO_VIEW_AD>([&](auto& r) {
    r.pool_id = row->id;
    r.equip_id = row->equip_id;
    r.equip_num = row->equip_num_for_1;
    r.hero_pool_view_ad = AdCounts(summons);
  }));
}

void SeedSummonsForTour() { SeedSummons(kTourSeed); }

HANDLE(C2M_HERO_POOL_STAMP) { SendStamps(session, request->pool_type, request->pool_id); }

}  // namespace dravik::sandbox
