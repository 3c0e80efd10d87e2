#pragma once

#include "data/db/tables/heroes/summon.h"
#include "data/entity/store/summon.h"
#include "features/summon/summon_messages.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/server/heroes/summons.h"

/// The hero summon's server records, made from the sample tables, for tests that need the pools without the sandbox.
namespace dravik::summon_records {

/// A pool as the server lists it: the row's costs, and an end time when given.
inline Ref<PackGetHero::HeroPool> Pool(int32_t id, int32_t end_time = 0) {
  return sandbox::HeroPoolRecord(*DB::HeroPoolMap[id], end_time);
}

template <class Reply>
void Deliver(const Ref<Reply>& reply) {
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
}

/// Every sample pool, the timed ones ending in a day; pool 2's first ten-draw not made yet.
inline void DeliverPools(int32_t now) {
  Deliver(Make<PackGetHero::M2C_GET_HERO_POOL_LIST>([&](auto& r) {
    auto& pools = r.hero_pool_list.Ensure();
    for (const auto& row : DB::HeroPoolList)
      pools.push_back(Pool(row->id, row->sort_id == 3 || row->sort_id == 4 ? now + 86400 : 0));
    r.hero_pool_first_ten = Array{Make<PackGetHero::HeroPoolFirstTen>([](auto& f) {
      f.pool_id = 2;
      f.finish_first = 0;
    })};
  }));
}

inline void DeliverFree(int32_t normal, int32_t next_normal, int32_t daily, int32_t next_daily) {
  Deliver(Make<PackGetHero::M2C_GET_HERO_GET_FREE_INFO>([&](auto& r) {
    r.free_info = Make<PackGetHero::FreeInfo>([&](auto& f) {
      f.normal_get_hero = normal;
      f.next_normal_get_hero_time = next_normal;
      f.daily_get_hero = daily;
      f.next_daily_get_hero_time = next_daily;
    });
  }));
}

}  // namespace dravik::summon_records
