#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/heroes/summon.h"

/// Hero summoning: the pools, the free draws, the draws and their results, the adverts.
namespace dravik::PackGetHero {

/// One pool with its costs; its `DB::HeroPoolMap` row adds the display and the order.
struct HeroPool : IPBData {
  RECORD(HeroPool);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Optional<int32_t>, start_time);  ///< Absent or 0: open.
  FIELD(3, Optional<int32_t>, end_time);    ///< Absent or 0: no end.
  FIELD(4, Required<int32_t>, equip_id);    ///< The first ticket; below 1 for none.
  FIELD(5, Required<int32_t>, equip_num_for_1);
  FIELD(6, Required<int32_t>, equip_num_for_10);
  FIELD(7, Required<int32_t>, is_use_gold);
  FIELD(8, Required<int32_t>, gold_num_for_1);
  FIELD(9, Required<int32_t>, gold_num_for_10);
  FIELD(10, Required<int32_t>, free_id);    ///< `HeroPoolDefs::FREE_ID_FOR_*`; below 1 for none.
  FIELD(11, Required<int32_t>, equip_id2);  ///< The second ticket; below 1 for none.
};

/// Adverts the player has watched for a pool.
struct HeroPoolViewAd : IPBData {
  RECORD(HeroPoolViewAd);
  FIELD(1, Required<int32_t>, pool_id);
  FIELD(2, Required<int32_t>, my_ad_view);
};

struct HeroPoolFirstTen : IPBData {
  RECORD(HeroPoolFirstTen);
  FIELD(1, Required<int32_t>, pool_id);
  FIELD(2, Required<int32_t>, finish_first);  ///< 1 once the pool's first ten-draw is made.
};

/// The free draws now and the times of the next ones.
struct FreeInfo : IPBData {
  RECORD(FreeInfo);
  FIELD(1, Required<int32_t>, normal_get_hero);
  FIELD(2, Required<int32_t>, next_normal_get_hero_time);
  FIELD(3, Required<int32_t>, daily_get_hero);
  FIELD(4, Required<int32_t>, next_daily_get_hero_time);
  FIELD(5, Optional<int32_t>, total_get_hero_times);
  FIELD(6, Optional<int32_t>, month_hero_times);
};

/// One hero obtained, by a draw or from a building.
struct GetOneHero : IPBData {
  RECORD(GetOneHero);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, hero_star_level);
  /// 0: `add_equip_id` came instead of a hero; 1: a hero; 2: a hero that is new to the player.
  FIELD(3, Required<int32_t>, is_get_hero);
  FIELD(4, Required<int32_t>, add_piece_num);
  FIELD(5, Optional<int32_t>, add_star_fruit);
  FIELD(6, Optional<int32_t>, add_grow_fruit);
  FIELD(7, Optional<int32_t>, fight_capacity);
  FIELD(8, Optional<int32_t>, is_month_hero);
  FIELD(9, Optional<int32_t>, add_hero_seed);
  FIELD(10, Optional<int32_t>, add_equip_id);
  FIELD(11, Optional<int32_t>, add_equip_num);
  FIELD(12, Required<int32_t>, ch_hero_id);  ///< The player's own copy.
};

struct C2M_GET_HERO_POOL_LIST : IPBData {
  MESSAGE(C2M_GET_HERO_POOL_LIST);
};

struct M2C_GET_HERO_POOL_LIST : IPBData {
  MESSAGE(M2C_GET_HERO_POOL_LIST);
  FIELD(1, Repeated<HeroPool>, hero_pool_list);
  FIELD(2, Repeated<HeroPoolViewAd>, hero_pool_view_ad);
  FIELD(3, Repeated<HeroPoolFirstTen>, hero_pool_first_ten);
};

struct C2M_GET_HERO_GET_FREE_INFO : IPBData {
  MESSAGE(C2M_GET_HERO_GET_FREE_INFO);
};

struct M2C_GET_HERO_GET_FREE_INFO : IPBData {
  MESSAGE(M2C_GET_HERO_GET_FREE_INFO);
  FIELD(1, Required<Ref<FreeInfo>>, free_info);
};

/// One draw; exactly one of the four payments is 1, a coupon may go with an item or diamonds.
struct C2M_GET_HERO_ONE_HERO : IPBData {
  MESSAGE(C2M_GET_HERO_ONE_HERO);
  FIELD(1, Required<int32_t>, pool_id);
  FIELD(2, Required<int32_t>, is_free);
  FIELD(3, Required<int32_t>, is_use_equip);
  FIELD(4, Required<int32_t>, is_use_gold);
  FIELD(5, Required<int32_t>, coupon_id);  ///< 0 for none.
  FIELD(6, Required<int32_t>, is_use_equip2);
};

struct M2C_GET_HERO_ONE_HERO : IPBData {
  MESSAGE(M2C_GET_HERO_ONE_HERO);
  FIELD(1, Required<Ref<GetOneHero>>, result);
  FIELD(2, Ref<GetOneHero>, result2);  ///< The month's hero, given besides the draw.
  FIELD(3, Optional<int32_t>, pool_id);
  FIELD(4, Optional<int32_t>, month_hero_times);
};

/// Ten draws; those that the tickets do not pay are paid with diamonds.
struct C2M_GET_HERO_TEN_HERO : IPBData {
  MESSAGE(C2M_GET_HERO_TEN_HERO);
  FIELD(1, Required<int32_t>, pool_id);
  FIELD(2, Required<int32_t>, use_equip_times);
  FIELD(3, Required<int32_t>, coupon_id1);
  FIELD(4, Required<int32_t>, coupon_id1_num);
  FIELD(5, Required<int32_t>, coupon_id2);
  FIELD(6, Required<int32_t>, coupon_id2_num);
  FIELD(7, Required<int32_t>, use_equip2_times);
};

struct M2C_GET_HERO_TEN_HERO : IPBData {
  MESSAGE(M2C_GET_HERO_TEN_HERO);
  FIELD(1, Repeated<GetOneHero>, result);
  FIELD(2, Repeated<GetOneHero>, result2);         ///< The month's heroes, given besides the draws.
  FIELD(3, Optional<int32_t>, stamp_suite_id);     ///< The `HeroPoolStamp` row stamped; absent or 0 for none.
  FIELD(4, Optional<int32_t>, stamp_suite_index);  ///< The stamps the card holds now.
  FIELD(5, Optional<int32_t>, pool_id);
  FIELD(6, Optional<int32_t>, month_hero_times);
};

/// A draw's ticket for a watched advert.
struct C2M_GET_HERO_VIEW_AD : IPBData {
  MESSAGE(C2M_GET_HERO_VIEW_AD);
  FIELD(1, Required<int32_t>, pool_id);
};

struct M2C_GET_HERO_VIEW_AD : IPBData {
  MESSAGE(M2C_GET_HERO_VIEW_AD);
  FIELD(1, Required<int32_t>, pool_id);
  FIELD(2, Required<int32_t>, equip_id);
  FIELD(3, Required<int32_t>, equip_num);
  FIELD(4, Repeated<HeroPoolViewAd>, hero_pool_view_ad);  ///< Every pool's count after this advert.
};

/// A request of this family failed.
struct M2C_GET_HERO_HAS_ERROR : IPBData {
  MESSAGE(M2C_GET_HERO_HAS_ERROR);
  FIELD(1, Required<int32_t>, error_id);  ///< Above 0: a row of the error texts.
};

}  // namespace dravik::PackGetHero

/// The stamp cards of hero and equipment pools.
namespace dravik::PackHeroPoolStamp {

struct stampCard : IPBData {
  RECORD(stampCard);
  FIELD(1, Required<int32_t>, stamp_suite_id);     ///< A `HeroPoolStamp` row.
  FIELD(2, Required<int32_t>, stamp_suite_index);  ///< Stamps held; the card is full at its rewards' count.
};

struct C2M_HERO_POOL_STAMP : IPBData {
  MESSAGE(C2M_HERO_POOL_STAMP);
  FIELD(1, Required<int32_t>, pool_type);  ///< `HeroPoolStampDefs::POOL_TYPE_*`
  FIELD(2, Required<int32_t>, pool_id);
};

struct M2C_HERO_POOL_STAMP : IPBData {
  MESSAGE(M2C_HERO_POOL_STAMP);
  FIELD(1, Required<int32_t>, pool_type);
  FIELD(2, Required<int32_t>, pool_id);
  FIELD(3, Repeated<stampCard>, cards);
};

}  // namespace dravik::PackHeroPoolStamp

// The field tables of these records are built once, in summon_messages.cpp.
// clang-format off
#define DRAVIK_SUMMON_MESSAGES_RECORDS(R)            \
  R(dravik::PackGetHero::HeroPool)                   \
  R(dravik::PackGetHero::HeroPoolViewAd)             \
  R(dravik::PackGetHero::HeroPoolFirstTen)           \
  R(dravik::PackGetHero::FreeInfo)                   \
  R(dravik::PackGetHero::GetOneHero)                 \
  R(dravik::PackGetHero::C2M_GET_HERO_POOL_LIST)     \
  R(dravik::PackGetHero::M2C_GET_HERO_POOL_LIST)     \
  R(dravik::PackGetHero::C2M_GET_HERO_GET_FREE_INFO) \
  R(dravik::PackGetHero::M2C_GET_HERO_GET_FREE_INFO) \
  R(dravik::PackGetHero::C2M_GET_HERO_ONE_HERO)      \
  R(dravik::PackGetHero::M2C_GET_HERO_ONE_HERO)      \
  R(dravik::PackGetHero::C2M_GET_HERO_TEN_HERO)      \
  R(dravik::PackGetHero::M2C_GET_HERO_TEN_HERO)      \
  R(dravik::PackGetHero::C2M_GET_HERO_VIEW_AD)       \
  R(dravik::PackGetHero::M2C_GET_HERO_VIEW_AD)       \
  R(dravik::PackGetHero::M2C_GET_HERO_HAS_ERROR)     \
  R(dravik::PackHeroPoolStamp::stampCard)            \
  R(dravik::PackHeroPoolStamp::C2M_HERO_POOL_STAMP)  \
  R(dravik::PackHeroPoolStamp::M2C_HERO_POOL_STAMP)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SUMMON_MESSAGES_RECORDS);
