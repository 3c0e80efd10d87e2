/*
 * Fixes the codes and limits for heroes, summoning pools, the collection book and line-ups, nearly
 * all as compile-time integers, with two float ratios and one cost table. Code elsewhere reads
 * these values directly, as there are no functions to call and no state to prepare. Each group
 * numbers its codes on its own, so the same integer means different things in different groups.
 * Some values depend on each other without the compiler checking it, such as the star limit and
 * the length of the cost table.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Hero operations, qualities C to SS, hero sources, capacities, star-sign states.
namespace HeroDefs {
inline constexpr int32_t HERO_OP_TYPE_MERGE = 1;
inline constexpr int32_t HERO_OP_TYPE_UP_STAR = 2;
inline constexpr int32_t HERO_OP_TYPE_TUPO = 3;
// Success and failure of a level-up have their own codes, so the operation code alone tells the
// outcome.
inline constexpr int32_t HERO_OP_TYPE_UP_LEVEL_SUCC = 4;
inline constexpr int32_t HERO_OP_TYPE_UP_LEVEL_FAIL = 5;
inline constexpr int32_t HERO_OP_TYPE_SKILL_UP = 6;
inline constexpr int32_t HERO_OP_TYPE_SKILL_RESET = 7;
inline constexpr int32_t HERO_OP_TYPE_DECOMPOSE = 8;
inline constexpr int32_t HERO_OP_TYPE_ACTIVE_STAR_SIGN = 9;
inline constexpr int32_t HERO_OP_TYPE_RESET_STAR_SIGN = 10;

inline constexpr int32_t HERO_MEGER_STATUS_NONE = 0;
inline constexpr int32_t HERO_MEGER_STATUS_DONE = 1;
// This equals the number of entries in up_star_piece, so a higher limit needs another entry there.
// The table's indexes run from 0 to 9, which makes 10 itself out of range. Its ten steps add up to
// 480 pieces, 400 of them in the last five.
inline constexpr int32_t HERO_MAX_STAR_LEVEL = 10;
inline constexpr float HERO_UP_LEVEL_EXP_RATIO = 7.0F;
// A negative number cannot serve as a count, so test for it before doing arithmetic. Converted to
// uint32_t it becomes 4294967295.
inline constexpr int32_t HERO_UP_LEVEL_LIMIT_NUM = -1;
// The ids grow with quality, so a numeric comparison also orders heroes: S (4) ranks above A (3).
inline constexpr int32_t HERO_QUALITY_ID_FOR_C = 1;
inline constexpr int32_t HERO_QUALITY_ID_FOR_B = 2;
inline constexpr int32_t HERO_QUALITY_ID_FOR_A = 3;
inline constexpr int32_t HERO_QUALITY_ID_FOR_S = 4;
inline constexpr int32_t HERO_QUALITY_ID_FOR_SS = 5;
// 0.2 has no exact binary form, so this float differs from the double 0.2 and an equality test
// between them fails. A float also holds whole numbers exactly only up to 16777216, which matters
// when large experience values are multiplied by it.
inline constexpr float HERO_UP_LEVEL_ADD_EXP_RATIO = 0.2F;

inline constexpr int32_t HERO_SOURCE_ID_DEFAULT = 1;
inline constexpr int32_t HERO_SOURCE_ID_FUNC_EQUIP_PIECE = 2;
inline constexpr int32_t HERO_SOURCE_ID_FUNC_EQUIP_WHOLE = 3;
inline constexpr int32_t HERO_SOURCE_ID_HERO_POOL_ONE = 4;
inline constexpr int32_t HERO_SOURCE_ID_HERO_POOL_TEN = 5;
inline constexpr int32_t HERO_SOURCE_ID_DAXUE = 6;
inline constexpr int32_t HERO_SOURCE_ID_VOUCHER_ACHIEVE = 7;

inline constexpr int32_t CAPACITY_SORT_GROW_FRUIT = 1;
inline constexpr int32_t CAPACITY_SORT_PRIMARY_COURSE = 2;
// Each base belongs to the kind of the same name: kind 1 has 300 and kind 2 has 30. The kind ids
// start at 1, so they do not fit a zero-based array unshifted.
inline constexpr int32_t CAPACITY_BASE_GROW_FRUIT = 300;
inline constexpr int32_t CAPACITY_BASE_PRIMARY_COURSE = 30;

inline constexpr int32_t DAXUE_FIRST_HERO_ID = 11315;
inline constexpr int32_t STAR_SIGN_POINT_STATUS_DISABLE = 0;
inline constexpr int32_t STAR_SIGN_POINT_STATUS_ENABLE = 1;
inline constexpr int32_t STAR_SIGN_POINT_STATUS_DONE = 2;

inline constexpr int32_t STAR_SIGN_RESET_TYPE_USE_EQUIP = 1;
inline constexpr int32_t STAR_SIGN_RESET_TYPE_USE_GLOD = 2;
// The return depends on quality: 2 for S and 30 for SS. The lower qualities have no constant here,
// so code that picks by quality needs its own answer for them.
inline constexpr int32_t DECOMPOSE_S_HERO_STAR_SIGN_RETURN_NUM = 2;
inline constexpr int32_t DECOMPOSE_SS_HERO_STAR_SIGN_RETURN_NUM = 30;

/// The hero pieces that each star step costs.
inline constexpr std::array<int32_t, 10> up_star_piece{5, 5, 10, 20, 40, 80, 80, 80, 80, 80};

// Only the server fills this.
inline constexpr std::nullptr_t source_id2desc = nullptr;
}  // namespace HeroDefs

/// Hero summoning.
namespace HeroPoolDefs {
inline constexpr int32_t POOL_SORT_ID_FOR_CHANGZHU = 1;
inline constexpr int32_t POOL_SORT_ID_FOR_GUHUA = 2;
inline constexpr int32_t POOL_SORT_ID_FOR_YUNYING = 3;
inline constexpr int32_t POOL_SORT_ID_FOR_YUANSU = 4;
inline constexpr int32_t POOL_SORT_ID_FOR_ACTIVE = 5;
inline constexpr int32_t POOL_SORT_ID_FOR_BAODI = 6;

inline constexpr int32_t IS_USE_GOLD_YES = 1;
inline constexpr int32_t IS_USE_GOLD_NO = 0;
inline constexpr int32_t FREE_ID_FOR_NORMAL_GET_HERO = 1;
inline constexpr int32_t FREE_ID_FOR_DAILY_GET_HERO = 2;

inline constexpr int32_t TIPS_ID_FOR_NOTHING = 0;
inline constexpr int32_t TIPS_ID_FOR_GOOD_PRICE = 1;
inline constexpr int32_t TIPS_ID_FOR_HOT = 2;
inline constexpr int32_t TIPS_ID_FOR_NEWEST = 3;

inline constexpr int32_t SPECIAL_POOL_ID_1 = 1;
inline constexpr int32_t SPECIAL_POOL_ID_2 = 2;
inline constexpr int32_t BAODI_GET_S_HERO_TIMES = 10;
inline constexpr int32_t BAODI_GET_SS_HERO_FULI_TIMES = 10;
inline constexpr int32_t BAODI_GET_SS_HERO_TIMES = 100;

inline constexpr int32_t UPDATE_TIME_FOR_YUANSU = 172800;
// This is a pool id, whereas POOL_SORT_ID_FOR_YUANSU, which is 4, is a sort id. The two numberings
// are separate and must not be swapped.
inline constexpr int32_t INIT_YUANSU_POOL_ID = 7;

inline constexpr int32_t GET_TEN_CONDITION_1 = 1;
inline constexpr int32_t GET_TEN_CONDITION_2 = 2;
inline constexpr int32_t GET_TEN_CONDTION_PERC = 15;

inline constexpr int32_t IS_MONTH_HERO_YES = 1;
inline constexpr int32_t IS_MONTH_HERO_NO = 0;
inline constexpr int32_t MONTH_HERO_PERC = 10;
inline constexpr int32_t MONTH_HERO_GET_NUM = 150;

inline constexpr int32_t COUPON_RATIO = 3;
inline constexpr int32_t ASSIGN_MAX_NUM = 40;
}  // namespace HeroPoolDefs

/// The pools that stamp cards belong to.
namespace HeroPoolStampDefs {
inline constexpr int32_t POOL_TYPE_HERO = 1;
inline constexpr int32_t POOL_TYPE_EQUIP = 2;
}  // namespace HeroPoolStampDefs

/// Collection-book states.
namespace CollectPictureDefs {
inline constexpr int32_t COLLECT_STATUS_NONE = 0;
inline constexpr int32_t COLLECT_STATUS_COLLECT = 1;
inline constexpr int32_t COLLECT_STATUS_GET_REWARD = 2;
}  // namespace CollectPictureDefs

/// Line-up counts, the fixed line-up ids of the special modes and the championship rule kinds.
namespace ZhenRongDefs {
inline constexpr int32_t ZHENRONG_OLD_DEFAULT_NUM = 3;
inline constexpr int32_t ZHENRONG_DEFAULT_NUM = 6;
// The special ids start at 99, far above this maximum, so line-ups numbered from 1 to 10 cannot
// collide with them.
inline constexpr int32_t ZHENRONG_MAX_NUM = 10;
inline constexpr int32_t ZHENRONG_JUANZHOU_EQUIP_MAX_NUM = 4;

inline constexpr int32_t ZHENRONG_SORT_ID_DEFAULT = 1;
inline constexpr int32_t ZHENRONG_ID_BABEL = 99;
inline constexpr int32_t ZHENRONG_ID_ACTIVITY_TOLLGATE_EASY = 100;
inline constexpr int32_t ZHENRONG_ID_ACTIVITY_TOLLGATE_NORMAL = 101;
inline constexpr int32_t ZHENRONG_ID_ACTIVITY_TOLLGATE_HARD = 102;
// Here defence comes before attack, but the guild war pair has attack first (110, then 111).
// Adding one therefore does not lead to the same side in both modes.
inline constexpr int32_t ZHENRONG_ID_CHAMPION_DEFENCE = 103;
inline constexpr int32_t ZHENRONG_ID_CHAMPION_ATTACK = 104;
inline constexpr int32_t ZHENRONG_ID_ADVENTURE = 105;
inline constexpr int32_t ZHENRONG_ID_WORLD_BOSS_EASY = 106;
inline constexpr int32_t ZHENRONG_ID_WORLD_BOSS_NORMAL = 107;
inline constexpr int32_t ZHENRONG_ID_WORLD_BOSS_HARD = 108;
inline constexpr int32_t ZHENRONG_ID_ARENA_DEFENCE = 109;
inline constexpr int32_t ZHENRONG_ID_GANG_WAR_ATTACK = 110;
inline constexpr int32_t ZHENRONG_ID_GANG_WAR_DEFENCE = 111;
// The eight star events are consecutive, so event n has id 111 + n: event 5 is 116. Inserting an
// id among them breaks that rule.
inline constexpr int32_t ZHENRONG_ID_STAR_EVENT_1 = 112;
inline constexpr int32_t ZHENRONG_ID_STAR_EVENT_2 = 113;
inline constexpr int32_t ZHENRONG_ID_STAR_EVENT_3 = 114;
inline constexpr int32_t ZHENRONG_ID_STAR_EVENT_4 = 115;
inline constexpr int32_t ZHENRONG_ID_STAR_EVENT_5 = 116;
inline constexpr int32_t ZHENRONG_ID_STAR_EVENT_6 = 117;
inline constexpr int32_t ZHENRONG_ID_STAR_EVENT_7 = 118;
inline constexpr int32_t ZHENRONG_ID_STAR_EVENT_8 = 119;

inline constexpr int32_t RULE_SORT_ID_CHAMPION_SHIP1 = 1;
inline constexpr int32_t RULE_SORT_ID_CHAMPION_SHIP2 = 2;
inline constexpr int32_t RULE_SORT_ID_CHAMPION_SHIP3 = 3;

// Only the server fills these.
inline constexpr std::nullptr_t special_zhenrong_wanfa_map = nullptr;
// As a null constant this holds no entries, so code that needs a mapping cannot look one up
// through it.
inline constexpr std::nullptr_t diffculty_2_sort_id = nullptr;
inline constexpr std::nullptr_t activity_zhenrong_map = nullptr;
}  // namespace ZhenRongDefs

}  // namespace dravik
