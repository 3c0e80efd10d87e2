/*
 * Keeps a player's hero-draw state and turns it into repeatable random numbers, stamp progress and
 * the messages that report both. The record stores a seed and a count of numbers taken instead of
 * the engine itself, so a generator can be rebuilt from it at any time. Stamp cards come from the
 * sample tables, while the record holds only how many stamps each has.
 */
#include "sandbox/server/heroes/summons.h"

#include "core/log/log.h"
#include "data/defs/hero_defs.h"
#include "data/entity/store/summon.h"
#include "features/summon/summon_messages.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_SUMMONS_RECORDS);

namespace dravik::sandbox {

using PackHeroPoolStamp::M2C_HERO_POOL_STAMP;
using PackHeroPoolStamp::stampCard;

namespace {

std::atomic<bool> g_seeded = false;
std::atomic<uint32_t> g_seed = 0;

/// The stamp cards of a pool in their order.
Array<Ref<entity::HeroPoolStamp>> CardsOf(int32_t pool_type, int32_t pool_id) {
  Array<Ref<entity::HeroPoolStamp>> cards;
  for (const auto& row : SampleRows<entity::HeroPoolStamp>("HeroPoolStamp")) {
    if (row->pool_type == pool_type && row->pool_id == pool_id) cards.push_back(row);
  }
  // This order decides which card a ten-draw fills first, and the order in which the client
  // receives them.
  cards.Sort([](const auto& a, const auto& b) { return a->stamp_order_by < b->stamp_order_by; });
  return cards;
}

}  // namespace

void SeedSummons(uint32_t seed) {
  g_seed = seed;
  g_seeded = true;
}

void Summons::Seed(Session& session, Summons& summons) {
  summons.normal_free = 1;
  summons.next_normal_free_time = 0;
  summons.daily_free = 1;
  summons.next_daily_free_time = 0;
  summons.total = 0;
  summons.month_hero_times = 0;
  summons.ad_views = IntHash<int32_t>::Make();
  // The zero entry marks this pool as one whose first ten-draw is still to come.
  summons.first_ten = IntHash<int32_t>{{{HeroPoolDefs::SPECIAL_POOL_ID_2, 0}}};
  summons.stamps = IntHash<int32_t>::Make();
  summons.honour_draws = IntHash<int32_t>::Make();
  summons.created_at = ServerTimeSec();
  uint32_t seed = g_seed;
  if (!g_seeded) {
    // Passing the logged number to `SeedSummons` gives a later new player the same sequence.
    seed = std::random_device()();
    Log2::Empty().LogDevice("summons of player {0} draw from seed {1}", session.pid, seed);
  }
  summons.seed = seed;
  summons.drawn = 0;
}

SummonDraws::SummonDraws(Summons& summons) : _summons(summons), _engine(summons.seed) {
  // Skips what was already taken: with `drawn` at 10, the next number is the seed's eleventh. Two
  // generators alive at once on one record would repeat each other's numbers.
  _engine.discard(static_cast<unsigned long long>(*summons.drawn));
}

SummonDraws::result_type SummonDraws::operator()() {
  _summons.drawn += 1;
  return _engine();
}

Ref<PackGetHero::HeroPool> HeroPoolRecord(const entity::HeroPool& row, int32_t end_time) {
  return Make<PackGetHero::HeroPool>([&](auto& p) {
    p.id = row.id;
    // Left unset for a pool without an end.
    if (end_time > 0) p.end_time = end_time;
    p.equip_id = row.equip_id;
    p.equip_id2 = row.equip_id2;
    p.equip_num_for_1 = row.equip_num_for_1;
    p.equip_num_for_10 = row.equip_num_for_10;
    p.is_use_gold = row.is_use_gold;
    p.gold_num_for_1 = row.gold_num_for_1;
    p.gold_num_for_10 = row.gold_num_for_10;
    p.free_id = row.free_id;
  });
}

void SendStamps(Session& session, int32_t pool_type, int32_t pool_id) {
  const Summons& summons = SummonsOf(session);
  session.Send(Make<M2C_HERO_POOL_STAMP>([&](auto& r) {
    r.pool_type = pool_type;
    r.pool_id = pool_id;
    auto& cards = r.cards.Ensure();
    for (const auto& card : CardsOf(pool_type, pool_id)) {
      const int32_t* held = summons.stamps->Find(card->id);
      // A card never reached by a ten-draw has no entry and is left out.
      if (!held) continue;
      cards.push_back(Make<stampCard>([&](auto& c) {
        c.stamp_suite_id = card->id;
        c.stamp_suite_index = *held;
      }));
    }
  }));
}

std::pair<int32_t, int32_t> StampTenDraw(Session& session, AccountChange& change, int32_t pool_type, int32_t pool_id) {
  Summons& summons = SummonsOf(session);
  for (const auto& card : CardsOf(pool_type, pool_id)) {
    int32_t& held = summons.stamps->GetOrAdd(card->id);
    if (held >= card->rewards.size()) continue;
    // The count held is also the index of the next slot: with 2 stamps, `rewards[2]` is granted
    // and 3 is returned.
    const Value& reward = card->rewards[held];
    change.AddItem(reward[0].To<int32_t>(), reward[1].To<int64_t>());
    return {card->id, ++held};
  }
  return {0, 0};
}

}  // namespace dravik::sandbox
