/*
 * Supplies the numbers by which task, achievement, sign-in and season code tells its kinds,
 * states, waits and costs apart. It holds no logic and no mutable state; a changed value takes
 * effect only in sources that are compiled again. Two numbering schemes matter most: task types
 * are three-digit codes whose hundreds digit gives the family, and achievement sorts are small ids
 * bounded by a begin and an end constant. Both schemes have a gap, so code that walks either range
 * has to cope with numbers that name nothing. Durations are bare int32_t values with no unit in
 * their type.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Tasks: parents, daily-task timings and task types.
namespace TaskDefs {
// Not interchangeable with the longer waits further down, which are 43200 and 86400 against 1200
// here.
inline constexpr int32_t DAILY_TASK_CD = 1200;
// Parent ids are a numbering of their own: tollgate is 2 here but 10 among the achievement sorts
// in NormalAchieveDefs.
inline constexpr int32_t PARENT_SORT_ID_PEERAGE = 1;
inline constexpr int32_t PARENT_SORT_ID_TOLLGATE = 2;
inline constexpr int32_t PARENT_SORT_ID_DAILY_LOOP = 3;
inline constexpr int32_t PARENT_SORT_ID_DAILY_CONTANT = 4;
inline constexpr int32_t PARENT_SORT_ID_DAILY_RANDOM = 5;
inline constexpr int32_t PARENT_SORT_ID_RARE = 6;
inline constexpr int32_t PARENT_SORT_ID_GANG = 7;
inline constexpr int32_t PARENT_SORT_ID_MONSTER = 8;
inline constexpr int32_t PARENT_SORT_ID_HERO = 9;

// Exactly half of DAILY_TASK_CD_FOR_NEXT_CD, so two of these waits fill one of those.
inline constexpr int32_t DAILY_TASK_CD_FOR_NEXT_TASK = 43200;
inline constexpr int32_t DAILY_TASK_CD_FOR_NEXT_CD = 86400;
inline constexpr int32_t DAILY_TASK_CD_TOTAL_NUM = 3;
// Has the same value as DAILY_TASK_CD_FOR_NEXT_TASK but is a separate literal, so changing one
// leaves the other as it was.
inline constexpr int32_t DAILY_TASK_CD_FOR_GANG = 43200;
// The pair for ONE, 30 and 20, is twice the pair for TWO, 15 and 10. No expression ties them
// together, so keeping that ratio means editing both pairs.
inline constexpr int32_t DAILY_TASK_RARE_BASE_FOR_ONE = 30;
inline constexpr int32_t DAILY_TASK_RARE_RANDOM_FOR_ONE = 20;
inline constexpr int32_t DAILY_TASK_RARE_BASE_FOR_TWO = 15;
inline constexpr int32_t DAILY_TASK_RARE_RANDOM_FOR_TWO = 10;

// The FIN family spans 101 to 118 with 103 unassigned, so a table indexed by type needs an empty
// slot there. Integer division by 100 yields the family: 118 / 100 is 1, while 201 / 100 is 2.
inline constexpr int32_t TASK_TYPE_FIN_BUILDING_LEVEL_L = 101;
inline constexpr int32_t TASK_TYPE_FIN_BUILDING_LEVEL_N = 102;
inline constexpr int32_t TASK_TYPE_FIN_HERO_N = 104;
inline constexpr int32_t TASK_TYPE_FIN_ZB_N = 105;
inline constexpr int32_t TASK_TYPE_FIN_ZHENRONG_L = 106;
inline constexpr int32_t TASK_TYPE_FIN_TOLLGATE_L = 107;
inline constexpr int32_t TASK_TYPE_FIN_ARENA_L = 108;
inline constexpr int32_t TASK_TYPE_FIN_TUJIAN_L = 109;
inline constexpr int32_t TASK_TYPE_FIN_JUEWEI_L = 110;
inline constexpr int32_t TASK_TYPE_FIN_PLOT = 111;
inline constexpr int32_t TASK_TYPE_FIN_ALL_BUILDING_LEVEL_L = 112;
inline constexpr int32_t TASK_TYPE_FIN_BUILDING_NUM_N = 113;
inline constexpr int32_t TASK_TYPE_FIN_GANG = 114;
inline constexpr int32_t TASK_TYPE_FIN_OPEN_LAND = 115;
inline constexpr int32_t TASK_TYPE_FIN_LEVEL = 116;
inline constexpr int32_t TASK_TYPE_FIN_MONTH_CARD = 117;
inline constexpr int32_t TASK_TYPE_FIN_LOGIN = 118;
// The CNT family runs from 201 to 248 without a gap, so type - 201 gives an index from 0 to 47.
// Values from 249 to 299 are still free before the hundreds digit would change.
inline constexpr int32_t TASK_TYPE_CNT_COLLECT = 201;
inline constexpr int32_t TASK_TYPE_CNT_PRODUCE = 202;
inline constexpr int32_t TASK_TYPE_CNT_USE_JUANZHOU = 203;
inline constexpr int32_t TASK_TYPE_CNT_ZHAOHUAN = 204;
inline constexpr int32_t TASK_TYPE_CNT_MONSTER_KILL = 205;
inline constexpr int32_t TASK_TYPE_CNT_MINERAL_USE = 206;
inline constexpr int32_t TASK_TYPE_CNT_ARENA_HERO_KILL = 207;
inline constexpr int32_t TASK_TYPE_CNT_ARENA_WIN = 208;
inline constexpr int32_t TASK_TYPE_CNT_MINERAL_GET = 209;
inline constexpr int32_t TASK_TYPE_CNT_EQUIP_GET = 210;
inline constexpr int32_t TASK_TYPE_CNT_HERO_STUDY = 211;
inline constexpr int32_t TASK_TYPE_CNT_XUEYUAN_STUDY = 212;
inline constexpr int32_t TASK_TYPE_CNT_ZB_QUALITY_BIGGER = 213;
inline constexpr int32_t TASK_TYPE_CNT_SHOP_BUY = 214;
inline constexpr int32_t TASK_TYPE_CNT_REWARD = 215;
inline constexpr int32_t TASK_TYPE_CNT_GANG_BOSS_JOIN = 216;
inline constexpr int32_t TASK_TYPE_CNT_CLIENT_TRIGGER = 217;
inline constexpr int32_t TASK_TYPE_CNT_EVENT_TOLLGATE = 218;
inline constexpr int32_t TASK_TYPE_CNT_ENTRY_SCENE = 219;
inline constexpr int32_t TASK_TYPE_CNT_TOLLGATE_JOIN = 220;
inline constexpr int32_t TASK_TYPE_CNT_BUILDING_CREATE_OR_UPGRADE = 221;
// Related types are not neighbours: the matching JOIN is 220, and the event tollgate types are 218
// and 224. Compare with single values, not with a range.
inline constexpr int32_t TASK_TYPE_CNT_TOLLGATE_WIN = 222;
inline constexpr int32_t TASK_TYPE_CNT_PRODUCE_NEW = 223;
inline constexpr int32_t TASK_TYPE_CNT_EVENT_TOLLGATE_WIN = 224;
inline constexpr int32_t TASK_TYPE_CNT_DAXUE_PRODUCE = 225;
inline constexpr int32_t TASK_TYPE_CNT_WORLD_BOSS = 226;
inline constexpr int32_t TASK_TYPE_CNT_DAXUE_COLLECT = 227;
// The FIGHT types are contiguous, from 228 here to 234.
inline constexpr int32_t TASK_TYPE_CNT_FIGHT_ZHU = 228;
inline constexpr int32_t TASK_TYPE_CNT_FIGHT_BUFF_SELF = 229;
inline constexpr int32_t TASK_TYPE_CNT_FIGHT_BUFF_OTHER = 230;
inline constexpr int32_t TASK_TYPE_CNT_FIGHT_HARM = 231;
inline constexpr int32_t TASK_TYPE_CNT_FIGHT_HP_RESTORE = 232;
inline constexpr int32_t TASK_TYPE_CNT_FIGHT_WANFA_COLOR = 233;
inline constexpr int32_t TASK_TYPE_CNT_FIGHT_USE_JUANZHOU = 234;
inline constexpr int32_t TASK_TYPE_CNT_BABEL_SUC = 235;
inline constexpr int32_t TASK_TYPE_CNT_LANTU_AWARD = 236;
inline constexpr int32_t TASK_TYPE_CNT_HERO_UPGRADE = 237;
inline constexpr int32_t TASK_TYPE_CNT_ARENA_JOIN = 238;
inline constexpr int32_t TASK_TYPE_CNT_VOUCHER_GOLD = 239;
inline constexpr int32_t TASK_TYPE_CNT_VOUCHER_TIMES = 240;
inline constexpr int32_t TASK_TYPE_CNT_HERO_KILL = 241;
inline constexpr int32_t TASK_TYPE_CNT_UPRADE = 242;
inline constexpr int32_t TASK_TYPE_CNT_EQUIP_UPGRADE = 243;
inline constexpr int32_t TASK_TYPE_CNT_GANG_WAR = 244;
inline constexpr int32_t TASK_TYPE_CNT_LANTU_DAILY = 245;
inline constexpr int32_t TASK_TYPE_CNT_RESOUCRE_GET = 246;
inline constexpr int32_t TASK_TYPE_CNT_CHAMPION_SHIP = 247;
inline constexpr int32_t TASK_TYPE_CNT_DAILY_REWARD = 248;

// Only the server fills these.
inline constexpr std::nullptr_t type_2_checks = nullptr;
// As a std::nullptr_t constant it can only ever be null; code that expects a list must not iterate
// over it.
inline constexpr std::nullptr_t TASK_FOR_LIST = nullptr;
}  // namespace TaskDefs

/// Achievements: states and sorts.
namespace NormalAchieveDefs {
// The states rise from 0 to 2, and a zero-initialised status reads as not finished.
inline constexpr int32_t STATUS_NOI_FINISH = 0;
inline constexpr int32_t STATUS_NOI_AWARD = 1;
inline constexpr int32_t STATUS_HAS_AWARD = 2;

// An alias of the first real sort, SORT_ID_BUILDING_MAIN, so it is itself a valid id and a switch
// cannot list both as cases.
inline constexpr int32_t SORT_ID_BEGIN = 1;
inline constexpr int32_t SORT_ID_BUILDING_MAIN = 1;
inline constexpr int32_t SORT_ID_LEVEL_UP = 2;
inline constexpr int32_t SORT_ID_COLLECT_SILVER = 3;
inline constexpr int32_t SORT_ID_COLLECT_IRON = 4;
inline constexpr int32_t SORT_ID_COLLECT_VIT = 5;
// Separate from SORT_ID_COLLAGE, which is 25 despite the similar name.
inline constexpr int32_t SORT_ID_COLLEAGE_STUDY = 6;
inline constexpr int32_t SORT_ID_HERO_LEVEL = 7;
inline constexpr int32_t SORT_ID_ZHIZAO_YAO = 8;
inline constexpr int32_t SORT_ID_USE_YAO = 9;
inline constexpr int32_t SORT_ID_TOLLGATE = 10;
inline constexpr int32_t SORT_ID_JOIN_JUJI = 11;
inline constexpr int32_t SORT_ID_EVENT_WIN = 12;
inline constexpr int32_t SORT_ID_ARENA_WIN = 13;
inline constexpr int32_t SORT_ID_ARENA_LEVEL = 14;
inline constexpr int32_t SORT_ID_CALL_HERO = 15;
inline constexpr int32_t SORT_ID_KILL_MONSTER = 16;
inline constexpr int32_t SORT_ID_KILL_ENEMY = 17;
inline constexpr int32_t SORT_ID_MARKET = 18;
inline constexpr int32_t SORT_ID_GOLD_STORAGE = 19;
inline constexpr int32_t SORT_ID_MINE_FIELD = 20;
inline constexpr int32_t SORT_ID_MINERAL_STORAGE = 21;
inline constexpr int32_t SORT_ID_LIANJIN_HOUSE = 22;
// The ids 23 and 24 are unassigned, so the sort before this one is 22 and a lookup by either
// missing number finds no name here.
inline constexpr int32_t SORT_ID_COLLAGE = 25;
// Inclusive: it equals the last real sort. A loop needs <= SORT_ID_END, because < would drop
// SORT_ID_COLLAGE. From 1 to 25 it makes 25 steps but meets only 23 named sorts.
inline constexpr int32_t SORT_ID_END = 25;
}  // namespace NormalAchieveDefs

/// Sign-in.
namespace SignDefs {
inline constexpr int32_t SIGN_SPLIT_UNIQUE_ID = 100;
// Award types start at 1, so a zero-initialised type matches neither of them.
inline constexpr int32_t SIGN_AWARD_TYPE_SUM_DAY = 1;
inline constexpr int32_t SIGN_AWARD_TYPE_LOGIN_DAY = 2;
}  // namespace SignDefs

/// Monthly sign-in make-up costs.
namespace DailySignDefs {
// An identifier and not an amount: the quantity is in USE_EQUIP_NUM, and the gold figure is
// separate from both.
inline constexpr int32_t USE_EQUIP_ID = 21010106;
inline constexpr int32_t USE_EQUIP_NUM = 1;
inline constexpr int32_t USE_GOLD_NUM = 10;
}  // namespace DailySignDefs

/// Season track.
namespace LantuDefs {
// Equal to 50 × 86400, fifty times FIN_TIME_LONG. Converting it to thousandths needs 64-bit
// arithmetic, as 4320000000 does not fit in int32_t.
inline constexpr int32_t SAIJI_TIME_LONG = 4320000;
inline constexpr int32_t FIN_TIME_LONG = 86400;
inline constexpr int32_t ONE_DAY_STAR = 100;
}  // namespace LantuDefs

}  // namespace dravik
