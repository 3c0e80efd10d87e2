/*
 * Names the codes, prices and durations of the main city and the places reached from it:
 * buildings, college, alchemy house, watch tower and island expeditions. Each place has its own
 * state scale starting at zero, and the scales don't agree with one another even where the names
 * are alike. Some prices are whole numbers and some are floating point, which changes how a cost
 * computed from them is rounded.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Main city: building kinds, plots, timer kinds, plot and team states, speed-up prices.
namespace BuildingsDefs {
inline constexpr int32_t BUILDINGS_BASE_ID_BIG_TEMPLE = 1;
inline constexpr int32_t BUILDINGS_BASE_ID_EMAIL = 2;
inline constexpr int32_t BUILDINGS_BASE_ID_PACKAGE = 3;
inline constexpr int32_t BUILDINGS_BASE_ID_YIJI = 4;
inline constexpr int32_t BUILDINGS_BASE_ID_TOWER = 5;
inline constexpr int32_t BUILDINGS_BASE_ID_HOT_BALLON = 6;
inline constexpr int32_t BUILDINGS_BASE_ID_HEROIC_STATUE = 7;
inline constexpr int32_t BUILDINGS_BASE_ID_BUSINESS_BAY = 8;
inline constexpr int32_t BUILDINGS_BASE_ID_INDUSTRIAL_PORT = 9;
inline constexpr int32_t BUILDINGS_BASE_ID_OTHER_ONE = 10;
inline constexpr int32_t BUILDINGS_BASE_ID_OTHER_TWO = 11;
// Ids stop at 11 and go on at 21, so a loop over the buildings has to cope with the numbers 12 to
// 20, which name none.
inline constexpr int32_t BUILDINGS_BASE_ID_MARKET = 21;
inline constexpr int32_t BUILDINGS_BASE_ID_GOLD_STORAGE = 22;
inline constexpr int32_t BUILDINGS_BASE_ID_MINE_FIELD = 23;
inline constexpr int32_t BUILDINGS_BASE_ID_MINERAL_STORAGE = 24;
inline constexpr int32_t BUILDINGS_BASE_ID_LIANJIN_HOUSE = 25;
inline constexpr int32_t BUILDINGS_BASE_ID_TRAINING = 26;
inline constexpr int32_t BUILDINGS_BASE_ID_DAXUE = 27;

// Plot ids, not building ids, though the numbers agree for these three: temple 1, bay 8, port 9.
// The agreement is stated for these plots only and can't be assumed for others.
inline constexpr int32_t BUILDINGS_BIG_TEMPLE_POSITION_BASE_ID = 1;
inline constexpr int32_t BUILDINGS_BUSINESS_BAY_POSITION_BASE_ID = 8;
inline constexpr int32_t BUILDINGS_INDUSTRIAL_PORT_POSITION_BASE_ID = 9;
// Timer kinds go up in steps of 1000, leaving 999 unused values between neighbours. A new kind
// should keep to the step.
inline constexpr int32_t BUILDINGS_CD_SORT_ID_BUILD = 1000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_LEVEL_UP = 2000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_SILVER = 3000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_IRON = 4000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_JUANZHOU_YANJIU = 5000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_JUANZHOU_ZHIZAO = 6000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_COLLEGE_STUDY = 7000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_HEROIC_STATUE = 8000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_HERO_YANJIU = 9000;
inline constexpr int32_t BUILDINGS_CD_SORT_ID_HERO_ZHIZAO = 10000;

// How a plot is opened, on a different scale from its state just below: 1 means opened by default
// here, but already open there.
inline constexpr int32_t BUILDINGS_POSITION_OPEN_TYPE_DIMIAN = 0;
inline constexpr int32_t BUILDINGS_POSITION_OPEN_TYPE_DEFAULT = 1;
inline constexpr int32_t BUILDINGS_POSITION_OPEN_TYPE_UNLOCK = 2;

// The state codes don't follow a plot's life in strict order: FREE (3) lies between BUILDING (2)
// and LEVEL_UPING (4), so "busy" is two separate values and not a range.
inline constexpr int32_t BUILDINGS_POSITION_STATUS_CAN_OPEN = 0;
inline constexpr int32_t BUILDINGS_POSITION_STATUS_HAS_OPEN = 1;
inline constexpr int32_t BUILDINGS_POSITION_STATUS_BUILDING = 2;
inline constexpr int32_t BUILDINGS_POSITION_STATUS_FREE = 3;
inline constexpr int32_t BUILDINGS_POSITION_STATUS_LEVEL_UPING = 4;

// The first added team is team two, so both names hold 101. The default team isn't part of this
// numbering; with BUILDINGS_DEFAULT_TEAM_NUM at 1, added teams count on from 101.
inline constexpr int32_t BUILDINGS_ADD_TEAM_BEGIN_ID = 101;
inline constexpr int32_t BUILDINGS_TEAM_TWO_ID = 101;

inline constexpr int32_t BUILDINGS_TEAM_STATUS_FREE = 0;
inline constexpr int32_t BUILDINGS_TEAM_STATUS_WORK = 1;

inline constexpr int32_t BUILDINGS_DEFAULT_TEAM_NUM = 1;
inline constexpr int32_t BUILDINGS_FREE_CD = 600;

inline constexpr int32_t BUILDINGS_COST_GOLD_PER_UNIT = 1;
inline constexpr int32_t BUILDINGS_COST_GOLD_PER_UNIT_JUANZHOU = 1;
// As a float this makes the whole product a float: 3 units cost 0.75, which becomes 0 when
// converted to an integer, and 5 units cost 1.25, which becomes 1. The caller has to choose the
// rounding on purpose.
inline constexpr float BUILDINGS_COST_GOLD_PER_UNIT_COLLEGE = 0.25F;
// Worth one, yet still a float, so a product with it is computed in floating point; whole numbers
// above 16777216 are no longer all exact there.
inline constexpr float BUILDINGS_COST_GOLD_PER_UNIT_DAXUE = 1.0F;
inline constexpr int32_t heroic_statue_default_vit = 10;
inline constexpr int32_t heroic_statue_vit_cd = 600;

inline constexpr int32_t open_position_tollgate_id = 101050;
// Not the money codes of `Statics`: iron is 2 here and 3 there, while gold is 1 in both. A mix-up
// would pass unnoticed for gold and show only with iron.
inline constexpr int32_t BUILDINGS_RESOURCES_ID_GOLD = 1;
inline constexpr int32_t BUILDINGS_RESOURCES_ID_IRON = 2;

// Only the server fills these.
inline constexpr std::nullptr_t build_money_type_map = nullptr;
inline constexpr std::nullptr_t build_base_id_to_position_id = nullptr;
}  // namespace BuildingsDefs

/// College courses.
namespace CollegeDefs {
inline constexpr int32_t COLLEGE_COURSE_TYPE_SCIENCE = 1;
inline constexpr int32_t COLLEGE_COURSE_TYPE_ART = 2;
inline constexpr int32_t COLLEGE_COURSE_TYPE_PHILOSOPHY = 3;
inline constexpr int32_t COLLEGE_ONE_EQUIP_TO_ENERGY = 10;
}  // namespace CollegeDefs

/// Alchemy house states.
namespace LianJinHouseDefs {
// Each finished state is its running state plus one: 1 becomes 2 for YANJIU, 3 becomes 4 for
// ZHIZAO. Inserting a code between them would break that pairing.
inline constexpr int32_t LIAN_JIN_HOUSE_STATUS_FREE = 0;
inline constexpr int32_t LIAN_JIN_HOUSE_STATUS_YANJIU = 1;
inline constexpr int32_t LIAN_JIN_HOUSE_STATUS_YANJIU_DONE = 2;
inline constexpr int32_t LIAN_JIN_HOUSE_STATUS_ZHIZAO = 3;
inline constexpr int32_t LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE = 4;

// The state of a scroll, not of the house: YANJIU_ING is 2 here, while the house's YANJIU is 1 and
// its 2 means done.
inline constexpr int32_t JUANZHOU_STATUS_UNLOCK = 0;
inline constexpr int32_t JUANZHOU_STATUS_HAS_LOCK = 1;
inline constexpr int32_t JUANZHOU_STATUS_YANJIU_ING = 2;
inline constexpr int32_t JUANZHOU_STATUS_CAN_BUILD = 3;
}  // namespace LianJinHouseDefs

/// The watch tower: its reward cool-down, modes and rewards.
namespace WatchTowerDefs {
// One hour. The unit is in the name, so a caller that counts in milliseconds has to convert.
inline constexpr int32_t REWARD_CD_SECONDS = 3600;
inline constexpr int32_t SORT_ID_FOR_NORMAL = 1;
inline constexpr int32_t SORT_ID_FOR_HARD = 2;
// Another private numbering: silver is 1 and iron 2 here, against 2 and 3 among the money codes.
inline constexpr int32_t REWARD_ID_FOR_SILVER = 1;
inline constexpr int32_t REWARD_ID_FOR_IRON = 2;

inline constexpr int32_t REWARD_EXTRA_PERC = 5;
}  // namespace WatchTowerDefs

/// Island expeditions.
namespace IslandExploreDefs {
inline constexpr int32_t ISLAND_TEAM_ID_FOR_FREE = 1;
inline constexpr int32_t ISLAND_TEAM_ID_FOR_PLUS = 2;
inline constexpr int32_t ISLAND_TEAM_ID_FOR_POINT = 3;
inline constexpr int32_t ISLAND_EXPLORE_TASK_PERCENT_S_HERO_ADD = 6;
inline constexpr int32_t ISLAND_EXPLORE_TASK_PERCENT_SS_HERO_ADD = 10;
// The same 10 as for an SS hero but a separate constant, so the two bonuses can be tuned apart.
inline constexpr int32_t ISLAND_EXPLORE_TASK_PERCENT_HELP_HERO_ADD = 10;

inline constexpr int32_t ISLAND_AWARD_ID_FOR_NORMAL = 1;
inline constexpr int32_t ISLAND_AWARD_ID_FOR_PERFECT = 2;
// The same item id as `EquipDefs::FUNCTION_EQUIP_ID_GROW_FRUIT`, written out again; if that item
// is renumbered, this has to follow.
inline constexpr int32_t ISLAND_EXPLOR_FOR_LOG_AWARD_ID = 21010115;
inline constexpr int32_t ISLAND_EXPLOR_FOR_LOG_AWARD_NUMS = 5;

// The pairs of flags from here on put the negative answer at 0, so zeroed data reads as not used,
// not helping and no help award.
inline constexpr int32_t ISLAND_EXPLORE_NOT_USED = 0;
inline constexpr int32_t ISLAND_EXPLORE_IS_USED = 1;

inline constexpr int32_t ISLAND_EXPLOR_HERO_NOT_HELP = 0;
inline constexpr int32_t ISLAND_EXPLOR_HERO_SET_HELP = 1;

inline constexpr int32_t ISLAND_EXPLOR_NOT_HELP_AWARD = 0;
inline constexpr int32_t ISLAND_EXPLOR_GET_HELP_AWARD = 1;
inline constexpr int32_t ISLAND_EXPLORE_HERO_CD_TIME = 10800;

inline constexpr int32_t ISLAND_EXPLORE_CLEAR_DATA_DAY_OF_WEEK = 1;
inline constexpr int32_t HELP_AWARD_TYPE_PACKAGE = 1;
inline constexpr int32_t HELP_AWARD_TYPE_MAIL = 2;
inline constexpr int32_t EXCLUDE_LOGOUT_DURATION = 259200;
}  // namespace IslandExploreDefs

}  // namespace dravik
