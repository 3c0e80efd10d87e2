#pragma once

// What the sandbox keeps of a player's summoning, beside the roster, bag and money of the `Account`: the free draws,
// the advert counts, the first ten-draws, the month's count, the stamp cards, the time the pools count from and the
// draws' own generator. Both the hero and the equipment summon handlers read and change it.

#include <random>

#include "base/records/record_tables.h"
#include "sandbox/server/game/accounts/account.h"

namespace dravik::entity {
struct HeroPool;
}  // namespace dravik::entity

namespace dravik::PackGetHero {
struct HeroPool;
}  // namespace dravik::PackGetHero

namespace dravik::sandbox {

/// A player's summoning.
struct Summons : IPBData {
  RECORD(Summons);
  FIELD(1, Required<int32_t>, normal_free);  ///< Normal free draws now.
  FIELD(2, Required<int32_t>, next_normal_free_time);
  FIELD(3, Required<int32_t>, daily_free);
  FIELD(4, Required<int32_t>, next_daily_free_time);
  FIELD(5, Required<int32_t>, total);             ///< Hero draws made in all.
  FIELD(6, Required<int32_t>, month_hero_times);  ///< Toward the month's hero.
  /// Adverts watched, by hero pool.
  FIELD(7, IntHash<int32_t>, ad_views);
  /// 1 once made, by the hero pools that track their first ten-draw.
  FIELD(8, IntHash<int32_t>, first_ten);
  /// Stamps held, by card (`HeroPoolStamp` id, of one pool).
  FIELD(9, IntHash<int32_t>, stamps);
  /// Equipment draws paid with honour today, by pool.
  FIELD(10, IntHash<int32_t>, honour_draws);
  /// Server seconds at which it was made, from which the timed pools count their ends.
  FIELD(12, Required<int32_t>, created_at);
  /// The draws' generator: its seed, and the numbers drawn from it so far.
  FIELD(13, Required<uint32_t>, seed);
  FIELD(14, Required<int64_t>, drawn);

  /// One free draw of each kind, the seed of `SeedSummons` or else a random one, which is logged.
  static void Seed(Session& session, Summons& summons);
};

/// The player's generator, where its last draw left it; each number it gives counts in `drawn`.
class SummonDraws {
 public:
  using result_type = std::mt19937::result_type;

  explicit SummonDraws(Summons& summons);
  static constexpr result_type min() { return std::mt19937::min(); }
  static constexpr result_type max() { return std::mt19937::max(); }
  result_type operator()();

 private:
  Summons& _summons;
  std::mt19937 _engine;
};

/// The next players' summoning draws from this seed. Without a call each player's seed is random, and logged.
void SeedSummons(uint32_t seed);
/// Pins the next players' draws to those of the tour: its first draw brings a hero new to the roster, and its ten-draws
/// duplicates with seeds.
void SeedSummonsForTour();
inline Summons& SummonsOf(Session& session) { return SubjectOf<Summons>(session); }

/// A hero pool as the server lists it: its row's costs, and its end in server seconds when it has one (above 0).
Ref<PackGetHero::HeroPool> HeroPoolRecord(const entity::HeroPool& row, int32_t end_time);

/// Sends the stamp cards of a pool (6503).
void SendStamps(Session& session, int32_t pool_type, int32_t pool_id);
/// A ten-draw in a pool with stamp cards stamps the first card not full and grants that slot's reward into `change`;
/// gives the card and the stamps it now holds, or 0 and 0 for a pool without cards or with every card full.
std::pair<int32_t, int32_t> StampTenDraw(Session& session, AccountChange& change, int32_t pool_type, int32_t pool_id);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_SUMMONS_RECORDS(R) R(dravik::sandbox::Summons)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_SUMMONS_RECORDS);
