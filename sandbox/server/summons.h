#pragma once

// What the sandbox keeps of a player's summoning, beside the roster, bag and money of the `Account`: the free draws,
// the advert counts, the first ten-draws, the month's count, the stamp cards, the time the pools count from and the
// draws' own generator. Both the hero and the equipment summon handlers read and change it.

#include <random>

#include "sandbox/server/game/account.h"

namespace dravik::entity {
struct HeroPool;
}  // namespace dravik::entity

namespace dravik::PackGetHero {
struct HeroPool;
}  // namespace dravik::PackGetHero

namespace dravik::sandbox {

/// A player's summoning, made at first use by `SummonsOf`.
struct Summons {
  int32_t normal_free = 1;  ///< Normal free draws now.
  int32_t next_normal_free_time = 0;
  int32_t daily_free = 1;
  int32_t next_daily_free_time = 0;
  int32_t total = 0;             ///< Hero draws made in all.
  int32_t month_hero_times = 0;  ///< Toward the month's hero.
  /// Adverts watched, by hero pool.
  std::map<int32_t, int32_t> ad_views;
  /// 1 once made, by the hero pools that track their first ten-draw.
  std::map<int32_t, int32_t> first_ten;
  /// Stamps held, by pool type (`HeroPoolStampDefs::POOL_TYPE_*`) and card.
  std::map<std::pair<int32_t, int32_t>, int32_t> stamps;
  /// Equipment draws paid with honour on `honour_day`, by pool.
  std::map<int32_t, int32_t> honour_draws;
  int64_t honour_day = 0;
  /// Server seconds at which it was made, from which the timed pools count their ends.
  int32_t created_at = 0;
  std::mt19937 draws;
};

/// The next players' summoning draws from this seed. Without a call each player's seed is random, and logged.
void SeedSummons(uint32_t seed);
/// Pins the next players' draws to those of the tour: its first draw brings a hero new to the roster, and its ten-draws
/// duplicates with seeds.
void SeedSummonsForTour();
Summons& SummonsOf(Session& session);

/// A hero pool as the server lists it: its row's costs, and its end in server seconds when it has one (above 0).
Ref<PackGetHero::HeroPool> HeroPoolRecord(const entity::HeroPool& row, int32_t end_time);

/// Sends the stamp cards of a pool (6503).
void SendStamps(Session& session, int32_t pool_type, int32_t pool_id);
/// A ten-draw in a pool with stamp cards stamps the first card not full and grants that slot's reward into `change`;
/// gives the card and the stamps it now holds, or 0 and 0 for a pool without cards or with every card full.
std::pair<int32_t, int32_t> StampTenDraw(Session& session, AccountChange& change, int32_t pool_type, int32_t pool_id);

}  // namespace dravik::sandbox
