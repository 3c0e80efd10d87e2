/*
 * Names the codes for items: their base kinds and finer kinds, what a usable item does, the ids of
 * particular items, and the settings of equipment summoning and of the bag. The numbers are
 * layered, since a finer kind starts with the digit of its base kind and the item ids listed here
 * start with the four digits of a finer kind. What an item does is a separate small code that
 * can't be read from its id. Names are spelled unevenly, so searching by value is often surer than
 * searching by prefix.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Item base kinds, item kinds, function types of usable items, quality codes, equipment tiers and extra-attribute
/// settings.
namespace EquipDefs {
// Also the leading digit of the finer kinds below: 1001 / 1000 = 1, 2101 / 1000 = 2, 3001 / 1000 =
// 3 and 9001 / 1000 = 9. A kind added outside that pattern would break code that divides.
inline constexpr int32_t EQUIP_BASE_SORT_ID_ZHBEI = 1;
inline constexpr int32_t EQUIP_BASE_SORT_ID_DAOJU = 2;
inline constexpr int32_t EQUIP_BASE_SORT_ID_CHIP = 3;
inline constexpr int32_t EQUIP_BASE_SORT_ID_VIRTUAL = 9;

// BEG and END repeat the first and last of the four equipment kinds, both included, so `>= 1001 &&
// <= 1004` tests for wearable equipment.
inline constexpr int32_t EQUIP_SORT_ID_ZB_BEG = 1001;
inline constexpr int32_t EQUIP_SORT_ID_ZB_END = 1004;
// Spelled SROT here and on the chips, while the bounds use SORT; a search for one spelling misses
// the other.
inline constexpr int32_t EQUIP_SROT_ID_WUQI = 1001;
inline constexpr int32_t EQUIP_SROT_ID_YIFU = 1002;
inline constexpr int32_t EQUIP_SROT_ID_TOUSHI = 1003;
inline constexpr int32_t EQUIP_SROT_ID_XIEZI = 1004;

inline constexpr int32_t EQUIP_ID_DEFAULT_LEVEL = 1;
inline constexpr int32_t EQUIP_ID_DEFAULT_EXP = 0;
// The leading four digits of the FUNCTION_EQUIP_ID_* items that start with 21: 21010004 / 10000 =
// 2101.
inline constexpr int32_t EQUIP_SORT_ID_FUNCTION = 2101;
inline constexpr int32_t EQIIP_SORT_ID_SKILL = 2102;
inline constexpr int32_t EQIIP_SORT_ID_BUILDINGS_CHART = 2103;
inline constexpr int32_t EQIIP_SORT_ID_SPEED_UP = 2104;
inline constexpr int32_t EQIIP_SORT_ID_SPEED_UP_LIANJIN_HOUSE = 2105;
inline constexpr int32_t EQIIP_SORT_ID_EXP = 2106;
inline constexpr int32_t EQIIP_SORT_ID_CONSTRUCTION_CREW = 2107;
inline constexpr int32_t EQIIP_SORT_ID_HERO = 2108;
inline constexpr int32_t EQIIP_SORT_ID_HERO_ALL = 2109;
inline constexpr int32_t EQIIP_SORT_ID_HERO_TUPO = 2110;
inline constexpr int32_t EQIIP_SORT_ID_SPEED_UP_HERO_FACTORY = 2111;
inline constexpr int32_t EQUIP_SORT_ID_EVENT = 2112;
inline constexpr int32_t EQUIP_SORT_ID_DISCOUNT = 2113;

// A chip kind is its equipment kind plus 2000: 1001 gives 3001 and 1004 gives 3004. Both lists
// must keep the same order for this to hold.
inline constexpr int32_t EQUIP_SROT_ID_ZB_CHIP_BEG = 3001;
inline constexpr int32_t EQUIP_SROT_ID_ZB_CHIP_END = 3004;
inline constexpr int32_t EQUIP_SROT_ID_WUQI_CHIP = 3001;
inline constexpr int32_t EQUIP_SROT_ID_YIFU_CHIP = 3002;
inline constexpr int32_t EQUIP_SROT_ID_TOUSHI_CHIP = 3003;
inline constexpr int32_t EQUIP_SROT_ID_XIEZI_CHIP = 3004;

inline constexpr int32_t EQUIP_SORT_ID_VIRTUAL_HERO = 9001;
// What using the item does, not which item it is: gold is type 6, while a particular gold item has
// the id 21011702. Zero is the normal type, so an unset field reads as normal.
inline constexpr int32_t FUNCTION_EQUIP_TYPE_NORMAL = 0;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_CHIP = 1;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_COUNTER = 2;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_SILVER = 3;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_IRON = 4;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_HONOR = 5;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_GOLD = 6;
// The digits at the end of these five names repeat the value, 7 to 11; after them the codes
// continue at 15, leaving 12 to 14 without a name.
inline constexpr int32_t FUNCTION_EQUIP_TYPE_BX_TYPE7 = 7;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_BX_TYPE8 = 8;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_BX_TYPE9 = 9;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_BX_TYPE10 = 10;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_BX_TYPE11 = 11;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_VIT = 15;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_CONSTRUCTION_CREW = 16;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_EXP = 17;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_HERO = 18;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_PACKAGE_EXPEND = 19;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_HERO_ALL = 20;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_ZHENRONG_EXPEND = 21;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_NORMAL_MONTH_CARD = 22;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_PLUS_MONTH_CARD = 23;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_LANTU_VISION_CARD = 24;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_PRODUCE_ADD_EXTRA = 25;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_HEAD_FRAME = 26;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_HEAD = 27;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_HERO_SKILL = 28;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_GOLD_BAG = 29;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_FUND_GROW_UP = 30;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_FUND_DEVELOP = 31;
// Separate from FUNCTION_EQUIP_TYPE_SILVER (3), as the iron one is from 4: by their names these
// count in percent, so the item's number can't be added as a plain amount.
inline constexpr int32_t FUNCTION_EQUIP_TYPE_SILVER_PERC = 32;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_IRON_PERC = 33;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_DROP_PACK = 34;
// Belongs to the same numbering as its neighbours although its name lacks TYPE; 35 is taken.
inline constexpr int32_t FUNCTION_EQUIP_RANDOM_EQUIP = 35;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_GANG_WAR = 36;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_ZHAOHUAN = 37;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_TUZHI = 38;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_AWARD_ADDITION = 39;
inline constexpr int32_t FUNCTION_EQUIP_TYPE_HEAD_DRAWING_PIN = 40;
// From here on the values are ids of particular items, which must agree with the item
// configuration. Ids close to each other needn't be related, so compare with the names and not
// with a range.
inline constexpr int32_t FUNCTION_EQUIP_ID_GOLD = 21011702;
inline constexpr int32_t FUNCTION_EQUIP_ID_SILVER = 21011501;
inline constexpr int32_t FUNCTION_EQUIP_ID_IRON = 21011502;
inline constexpr int32_t FUNCTION_EQUIP_ID_HONOR = 21010004;
inline constexpr int32_t FUNCTION_EQUIP_ID_LZ_EXP = 21010110;
inline constexpr int32_t FUNCTION_EQUIP_ID_EXP = 21011703;
// An id of its own, different from FUNCTION_EQUIP_ID_SILVER, so a check for silver items by id has
// to name both.
inline constexpr int32_t FUNCTION_EQUIP_ID_SILVER_OVERFLOW = 21011505;
inline constexpr int32_t FUNCTION_EQUIP_ID_IRON_OVERFLOW = 21011506;
// The digits after VIT belong to the name, not to the id's ending: VIT_5 ends in 503 and VIT_15 in
// 504.
inline constexpr int32_t FUNCTION_EQUIP_ID_VIT_5 = 21011503;
inline constexpr int32_t FUNCTION_EQUIP_ID_VIT_15 = 21011504;
inline constexpr int32_t FUNCTION_EQUIP_ID_ZHAOHUANBI = 21010021;
inline constexpr int32_t FUNCTION_EQUIP_ID_ZHAOHUANBI_GAOJI = 21010119;
inline constexpr int32_t FUNCTION_EQUIP_ID_SKILL_RESET = 21011738;

inline constexpr int32_t QUALITY_1 = 1;
inline constexpr int32_t QUALITY_2 = 2;
inline constexpr int32_t QUALITY_3 = 3;
inline constexpr int32_t QUALITY_4 = 4;
inline constexpr int32_t QUALITY_5 = 5;

inline constexpr int32_t FUNCTION_EQUIP_ID_PACKAGE_EXTEND = 21010030;
inline constexpr int32_t FUNCTION_EQUIP_ID_SHOP_REFRESH = 21010003;
inline constexpr int32_t FUNCTION_EQUIP_ID_COUNTER_ARENA = 21010005;
inline constexpr int32_t FUNCTION_EQUIP_ID_REVIVE = 21011811;
inline constexpr int32_t FUNCTION_EQUIP_ID_TOLLGATE_QUICK_FIN_TICKET = 21011704;
inline constexpr int32_t FUNCTION_EQUIP_ID_MILK = 21010033;
inline constexpr int32_t FUNCTION_EQUIP_ID_GANG_BOSS = 21010022;
inline constexpr int32_t FUNCTION_EQUIP_ID_WORLD_BOSS = 21010270;
inline constexpr int32_t FUNCTION_EQUIP_ID_RENAME = 21010105;
inline constexpr int32_t FUNCTION_EQUIP_ID_STAR_FRUIT = 21010114;
inline constexpr int32_t FUNCTION_EQUIP_ID_GROW_FRUIT = 21010115;
inline constexpr int32_t FUNCTION_EQUIP_ID_EXTRA_ADD_SLIVER = 21010117;
inline constexpr int32_t FUNCTION_EQUIP_ID_EXTRA_ADD_IRON = 21010118;
// Starts with 9001, so by its leading digits it falls under EQUIP_SORT_ID_VIRTUAL_HERO, whereas
// FUNCTION_EQUIP_ID_PRIMARY_COURSE (21010107) falls under the function items. The two courses
// therefore differ in kind, not only in id.
inline constexpr int32_t FUNCTION_EQUIP_ID_COURSE = 90010021;
inline constexpr int32_t FUNCTION_VIRTUAL_EQUIP_ID_LINAJIN_HOUSE = 90010022;

inline constexpr int32_t FUNCTION_EQUIP_ID_CHAMPION_SHIP_TICKET = 21010311;
inline constexpr int32_t FUNCTION_EQUIP_ID_ADD_GROW_FRUIT_CAPACITY = 21011737;
inline constexpr int32_t FUNCTION_EQUIP_ID_PRIMARY_COURSE = 21010107;
inline constexpr int32_t FUNCTION_EQUIP_ID_HERO_SEED = 21010344;
inline constexpr int32_t FUNCTION_EQUIP_ID_ARENA_REFRESH_TICKET = 21010545;
// The same item as FUNCTION_EQUIP_ID_GROW_FRUIT, 21010115. The two names can't both be cases of
// one `switch`, and a table keyed by id holds one entry for them. The A and S fruits are
// neighbours (346, 347), but B isn't next to them.
inline constexpr int32_t FUNCTION_EQUIP_ID_FRUIT_B = 21010115;
inline constexpr int32_t FUNCTION_EQUIP_ID_FRUIT_A = 21010346;
inline constexpr int32_t FUNCTION_EQUIP_ID_FRUIT_S = 21010347;
inline constexpr int32_t FUNCTION_EQUIP_ID_HERO_STAR_SIGN = 21011739;

// Only the server fills these.
inline constexpr std::nullptr_t extra_attrib_num = nullptr;
// A null constant and not an empty table: reading a cost through it doesn't compile, so shared
// code has to get such values elsewhere.
inline constexpr std::nullptr_t equip_upgrade_cost = nullptr;
inline constexpr std::nullptr_t extra_attrib_num_by_star = nullptr;
}  // namespace EquipDefs

/// Equipment summoning.
namespace EquipPoolDefs {
inline constexpr int32_t POOL_SORT_ID_FOR_CHANGZHU = 1;
inline constexpr int32_t POOL_SORT_ID_FOR_ACTIVE = 2;
inline constexpr int32_t IS_USE_GOLD_YES = 1;
inline constexpr int32_t IS_USE_GOLD_NO = 0;

// Zero stands for no tip, so the other three can be tested for with a simple nonzero check.
inline constexpr int32_t TIPS_ID_FOR_NOTHING = 0;
inline constexpr int32_t TIPS_ID_FOR_GOOD_PRICE = 1;
inline constexpr int32_t TIPS_ID_FOR_HOT = 2;
inline constexpr int32_t TIPS_ID_FOR_NEWEST = 3;
}  // namespace EquipPoolDefs

/// Bag sizes and item places.
namespace ChItemDefs {
// The size and the size shown are separate: 350 against 100 at the start, with the shown size
// capped at 400. Use the SHOW values for what a player sees, or the bag appears larger than it
// should.
inline constexpr int32_t CH_PACKAGE_INIT_SIZE = 350;
inline constexpr int32_t CH_PACKAGE_INIT_SIZE_SHOW = 100;
inline constexpr int32_t CH_PACKAGE_SIZE_SHOW_MAX = 400;
inline constexpr int32_t CH_PACKAGE_SIZE_CLIENT_MAX_BEYOND = 100;
// The ZB sizes repeat the three numbers above but are constants of their own; changing one bag's
// size leaves the other's unchanged.
inline constexpr int32_t CH_PACKAGE_INIT_SIZE_ZB = 350;
inline constexpr int32_t CH_PACKAGE_INIT_SIZE_ZB_SHOW = 100;
inline constexpr int32_t CH_PACKAGE_SIZE_SHOW_ZB_MAX = 400;

// A slot on the equipment bar, not an item kind: the weapon slot is 1, while the weapon kind is
// 1001.
inline constexpr int32_t EQUIPBAR_POS_WUQI = 1;
// Zero places an item in the bag, so an item whose place was never set counts as not worn.
inline constexpr int32_t EQUIP_IN_ITEM_TYPE_PACKAGE = 0;
inline constexpr int32_t EQUIP_IN_ITEM_TYPE_EQUIPBAR = 1;

// Only the server fills this.
inline constexpr std::nullptr_t equipsort_2_equipbar_pos = nullptr;
}  // namespace ChItemDefs

}  // namespace dravik
