/*
 * Holds the codes that the other tables lean on: colours, camps, currencies, attributes, game
 * modes, scenes and fixed record ids. The same mode appears under three numberings, as a game
 * type, as a line-up mode and as a scene sort, which agree only in places, so a value must be
 * translated and not passed across. Ranges are marked by first and last names that repeat real
 * entries. The only logic is a small compile-time test on scene sorts; the rest is plain constants
 * without state.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// The colours, camps and professions used everywhere.
namespace Statics {
inline constexpr int32_t COLOR_SORT_ID_HUO = 1;
inline constexpr int32_t COLOR_SORT_ID_SHUI = 2;
inline constexpr int32_t COLOR_SORT_ID_MU = 3;
inline constexpr int32_t COLOR_SORT_ID_GUANG = 4;
inline constexpr int32_t COLOR_SORT_ID_AN = 5;
// Both bounds are included: loop with `c <= COLOR_SORT_ID_END`. Since the ids start at 1, an array
// indexed by colour needs six slots or an offset of one.
inline constexpr int32_t COLOR_SORT_ID_BEG = 1;
inline constexpr int32_t COLOR_SORT_ID_END = 5;

inline constexpr int32_t ZHENYING_SORT_ID_SHENSHENG = 1;
inline constexpr int32_t ZHENYING_SORT_ID_JINGLING = 2;
inline constexpr int32_t ZHENYING_SORT_ID_EMO = 3;
inline constexpr int32_t ZHENYING_SORT_ID_RENLEI = 4;
inline constexpr int32_t ZHENYING_SORT_ID_DONGWU = 5;
inline constexpr int32_t ZHENYING_SORT_ID_JIXIE = 6;
inline constexpr int32_t ZHENYING_SORT_ID_BEG = 1;
inline constexpr int32_t ZHENYING_SORT_ID_END = 6;

inline constexpr int32_t PK_SERVER_TYPE_ID_VOICE_CHAT = 1;
inline constexpr int32_t PK_SERVER_TYPE_ID_FOR_GAME = 2;
inline constexpr int32_t PK_SERVER_TYPE_ID_FOR_CENTER = 3;
// Shares 3 with PK_SERVER_TYPE_ID_FOR_CENTER, so the two can't be told apart by value, and one
// `switch` can't have a case for each.
inline constexpr int32_t PK_SERVER_TYPE_ID_FORWARD = 3;
inline constexpr int32_t PK_SERVER_TYPE_ID_FOR_CHAT = 4;

inline constexpr int32_t CURL_KEY_ACTIVATION_CODE_USE = 1;
// The currency codes of this group. Other groups number currencies their own way: silver is 2
// here, 3 among the usable item types and 1 among the watch tower's rewards. Convert by name when
// crossing between them.
inline constexpr int32_t MONEY_TYPE_ID_FOR_GOLD = 1;
inline constexpr int32_t MONEY_TYPE_ID_FOR_SILVER = 2;
inline constexpr int32_t MONEY_TYPE_ID_FOR_IRON = 3;
inline constexpr int32_t MONEY_TYPE_ID_FOR_VIT = 4;
inline constexpr int32_t MONEY_TYPE_ID_FOR_HONOR = 5;
inline constexpr int32_t MONEY_TYPE_ID_FOR_EXP = 6;

inline constexpr int32_t PROF_SHENQQI = 1;
inline constexpr int32_t PROF_MOFA = 2;
inline constexpr int32_t PROF_WUSHI = 3;
inline constexpr int32_t PROF_MUSHI = 4;
inline constexpr int32_t PROF_PANNI = 5;
inline constexpr int32_t PROF_ZHANSHI = 6;

// Multiplying in 32 bits overflows early: 3435973 * 625 still fits, 3435974 * 625 doesn't, and
// MAX_LIMIT_GOLD lies far above that. Widen to 64 bits before multiplying; the iron rate, twice as
// high, overflows at half the amount.
inline constexpr int32_t GOLD_TO_SILVER = 625;
inline constexpr int32_t GOLD_TO_IRON = 1250;
inline constexpr int32_t GOLD_TO_ENERGY = 15;

// Values 1 to 8 match the WANFA_SORT_ID_* codes of the same modes, but 9 doesn't: it is the
// championship here and the easy activity stage there. Code that treats the two lists as one works
// until it meets 9.
inline constexpr int32_t GAME_TYPE_ID_ARENA = 1;
inline constexpr int32_t GAME_TYPE_ID_TOLLGATE = 2;
inline constexpr int32_t GAME_TYPE_ID_TOLLGATE_RAID = 3;
inline constexpr int32_t GAME_TYPE_ID_GANG_BOSS = 4;
inline constexpr int32_t GAME_TYPE_ID_TOLLGATE_EVENT = 5;
inline constexpr int32_t GAME_TYPE_ID_WORLD_BOSS = 6;
inline constexpr int32_t GAME_TYPE_ID_BABEL = 7;
inline constexpr int32_t GAME_TYPE_ID_ACTIVE_WORLD_BOSS = 8;
inline constexpr int32_t GAME_TYPE_ID_CHAMPIONSHIP = 9;
inline constexpr int32_t GAME_TYPE_ID_DAILY_TASK = 51;

// The prefix is spelled GROUP_ID on some names and GROUD_ID on others, so search for both. The
// numbers aren't consecutive and the championship has 202, not 102, which rules out a range test.
inline constexpr int32_t PK_GAME_TYPE_GROUP_ID_ACTIVE = 101;
inline constexpr int32_t PK_GAME_TYPE_GROUP_ID_CHAMPIONSHIP = 202;
inline constexpr int32_t PK_GAME_TYPE_GROUD_ID_REPLAY = 103;
inline constexpr int32_t PK_GAME_TYPE_GROUD_ID_ARENA = 104;
inline constexpr int32_t PK_GAME_TYPE_GROUP_ID_GANG = 301;

// Only the server fills this.
inline constexpr std::nullptr_t pk_mapping = nullptr;
}  // namespace Statics

/// Attribute codes, each the name of a member of `Effects`.
namespace EffectType {
// Plain lower-case names such as `hp` and `attack` are easily hidden by locals or members, so
// write them with the `EffectType::` prefix and don't import the namespace.
inline constexpr int32_t max_hp = 1;
inline constexpr int32_t attack = 2;
inline constexpr int32_t defence = 3;
inline constexpr int32_t max_mp = 4;
inline constexpr int32_t hp = 5;
inline constexpr int32_t mp = 6;

inline constexpr int32_t critical_hit = 11;
inline constexpr int32_t critical_harm = 12;
inline constexpr int32_t might = 13;
inline constexpr int32_t addi_harm = 14;
inline constexpr int32_t reduce_harm = 15;
inline constexpr int32_t might_perc = 16;

// The suffix runs from 1 to 5, like the colour ids, and is added to a base: 100 for max_hp and 105
// for attack, so attack_3 is 108.
inline constexpr int32_t max_hp_1 = 101;
inline constexpr int32_t max_hp_2 = 102;
inline constexpr int32_t max_hp_3 = 103;
inline constexpr int32_t max_hp_4 = 104;
inline constexpr int32_t max_hp_5 = 105;
inline constexpr int32_t attack_1 = 106;
inline constexpr int32_t attack_2 = 107;
inline constexpr int32_t attack_3 = 108;
inline constexpr int32_t attack_4 = 109;
inline constexpr int32_t attack_5 = 110;

// 111 is left out, so the bases shift by one from here: defence_n is 111 + n and max_mp_n is 116 +
// n. Carrying on the steps of five from attack_5 would give 111 for defence_1, which names no
// attribute.
inline constexpr int32_t defence_1 = 112;
inline constexpr int32_t defence_2 = 113;
inline constexpr int32_t defence_3 = 114;
inline constexpr int32_t defence_4 = 115;
inline constexpr int32_t defence_5 = 116;
inline constexpr int32_t max_mp_1 = 117;
inline constexpr int32_t max_mp_2 = 118;
inline constexpr int32_t max_mp_3 = 119;
inline constexpr int32_t max_mp_4 = 120;
inline constexpr int32_t max_mp_5 = 121;

inline constexpr int32_t max_hp_perc = 201;
inline constexpr int32_t attack_perc = 202;
inline constexpr int32_t defence_perc = 203;
inline constexpr int32_t max_mp_perc = 204;
// This code and the next have no variants numbered 1 to 5, unlike the four percentages before
// them, so code that derives a suffixed code must leave them out.
inline constexpr int32_t c_attack_perc = 205;
inline constexpr int32_t h_attack_perc = 206;

// Percentages by suffix run without a gap: 309 + n, 314 + n, 319 + n and 324 + n. Because the flat
// codes skip 111, no single offset leads from flat to percentage: max_hp_3 goes from 103 to 312,
// which is 209, but defence_3 goes from 114 to 322, which is 208.
inline constexpr int32_t max_hp_perc_1 = 310;
inline constexpr int32_t max_hp_perc_2 = 311;
inline constexpr int32_t max_hp_perc_3 = 312;
inline constexpr int32_t max_hp_perc_4 = 313;
inline constexpr int32_t max_hp_perc_5 = 314;
inline constexpr int32_t attack_perc_1 = 315;
inline constexpr int32_t attack_perc_2 = 316;
inline constexpr int32_t attack_perc_3 = 317;
inline constexpr int32_t attack_perc_4 = 318;
inline constexpr int32_t attack_perc_5 = 319;
inline constexpr int32_t defence_perc_1 = 320;
inline constexpr int32_t defence_perc_2 = 321;
inline constexpr int32_t defence_perc_3 = 322;
inline constexpr int32_t defence_perc_4 = 323;
inline constexpr int32_t defence_perc_5 = 324;
inline constexpr int32_t max_mp_perc_1 = 325;
inline constexpr int32_t max_mp_perc_2 = 326;
inline constexpr int32_t max_mp_perc_3 = 327;
inline constexpr int32_t max_mp_perc_4 = 328;
inline constexpr int32_t max_mp_perc_5 = 329;

inline constexpr int32_t hp_replay_perc = 401;
inline constexpr int32_t reduce_defece_perc = 402;
// From 1000 on the names stand for a quality or an id and not for an amount, so adding such values
// up as if they were attributes gives nonsense.
inline constexpr int32_t quality = 1000;
inline constexpr int32_t buffer_id = 1001;
inline constexpr int32_t rule_id = 1002;
}  // namespace EffectType

/// The game modes as the line-up editor and the resource tips name them.
namespace WanFaDefs {
// BEGIN and END repeat the first and last modes, and every number from 1 to 31 is in use. A new
// mode takes 32 and must move END with it.
inline constexpr int32_t WANFA_SORT_ID_BEGIN = 1;
inline constexpr int32_t WANFA_SORT_ID_ARENA = 1;
inline constexpr int32_t WANFA_SORT_ID_TOLLGATE = 2;
inline constexpr int32_t WANFA_SORT_ID_TOLLGATE_RAID = 3;
inline constexpr int32_t WANFA_SORT_ID_GANG_BOSS = 4;
inline constexpr int32_t WANFA_SORT_ID_TOLLGATE_EVENT = 5;
inline constexpr int32_t WANFA_SORT_ID_WORLD_BOSS = 6;
inline constexpr int32_t WANFA_SORT_ID_BABEL = 7;
inline constexpr int32_t WANFA_SORT_ID_WORLD_BOSS_ACTIVE = 8;
inline constexpr int32_t WANFA_SORT_ID_ACTIVITY_TOLLGATE_EASY = 9;
inline constexpr int32_t WANFA_SORT_ID_ACTIVITY_TOLLGATE_NORMAL = 10;
inline constexpr int32_t WANFA_SORT_ID_ACTIVITY_TOLLGATE_HARD = 11;
// Defence comes before attack for the championship (12, 13), but attack before defence for the
// gang war (19, 20). Don't derive one side from the other by adding one.
inline constexpr int32_t WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE = 12;
inline constexpr int32_t WANFA_SORT_ID_CHAMPION_SHIP_ATTACK = 13;
inline constexpr int32_t WANFA_SORT_ID_ADVENTURE = 14;
inline constexpr int32_t WANFA_SORT_ID_WORLD_BOSS_ACTIVE_EASY = 15;
inline constexpr int32_t WANFA_SORT_ID_WORLD_BOSS_ACTIVE_NORMAL = 16;
inline constexpr int32_t WANFA_SORT_ID_WORLD_BOSS_ACTIVE_HARD = 17;
inline constexpr int32_t WANFA_SORT_ID_ARENA_DEFENCE = 18;
inline constexpr int32_t WANFA_SORT_ID_GANG_WAR_ATTACK = 19;
inline constexpr int32_t WANFA_SORT_ID_GANG_WAR_DEFENCE = 20;
// Numbered events follow a base: TOLLGATE_EVENT_n is 20 + n and STAR_EVENT_n is 23 + n, so
// STAR_EVENT_8 is 31. A fourth stage event can't simply follow, as 24 is already the first star
// event.
inline constexpr int32_t WANFA_SORT_ID_TOLLGATE_EVENT_1 = 21;
inline constexpr int32_t WANFA_SORT_ID_TOLLGATE_EVENT_2 = 22;
inline constexpr int32_t WANFA_SORT_ID_TOLLGATE_EVENT_3 = 23;
inline constexpr int32_t WANFA_SORT_ID_STAR_EVENT_1 = 24;
inline constexpr int32_t WANFA_SORT_ID_STAR_EVENT_2 = 25;
inline constexpr int32_t WANFA_SORT_ID_STAR_EVENT_3 = 26;
inline constexpr int32_t WANFA_SORT_ID_STAR_EVENT_4 = 27;
inline constexpr int32_t WANFA_SORT_ID_STAR_EVENT_5 = 28;
inline constexpr int32_t WANFA_SORT_ID_STAR_EVENT_6 = 29;
inline constexpr int32_t WANFA_SORT_ID_STAR_EVENT_7 = 30;
inline constexpr int32_t WANFA_SORT_ID_STAR_EVENT_8 = 31;
inline constexpr int32_t WANFA_SORT_ID_END = 31;

// Only the server fills this.
inline constexpr std::nullptr_t not_allowed_juanzhou_list = nullptr;
}  // namespace WanFaDefs

/// Scene sorts that select the mode running a scene, difficulties and fixed scene ids.
namespace SceneDefs {
// A third numbering of the modes: the arena is 4 here but 1 as a game type, and the tower of Babel
// happens to be 7 in both.
inline constexpr int32_t SCENE_SORT_ID_NORMAL_MCITY = 1;
inline constexpr int32_t SCENE_SORT_ID_TOLLGATE = 2;
inline constexpr int32_t SCENE_SORT_ID_TEST = 3;
inline constexpr int32_t SCENE_SORT_ID_ARENA = 4;
inline constexpr int32_t SCENE_SORT_ID_TOLLGATE_MAP = 5;
inline constexpr int32_t SCENE_SORT_ID_GANG_BOSS = 6;
inline constexpr int32_t SCENE_SORT_ID_BABEL = 7;
inline constexpr int32_t SCENE_SORT_ID_WORLD_BOSS = 8;
inline constexpr int32_t SCENE_SORT_ID_WORLD_BOSS_ACTIVE = 9;
inline constexpr int32_t SCENE_SORT_ID_TOLLGATE_ACTIVE = 10;
inline constexpr int32_t SCENE_SORT_ID_CHAMPION_SHIP = 11;
inline constexpr int32_t SCENE_SORT_ID_REPLAY = 12;
inline constexpr int32_t SCENE_SORT_ID_PVP_TEST = 13;
inline constexpr int32_t SCENE_SORT_ID_GANG_WAR = 14;
inline constexpr int32_t SCENE_SORT_ID_GANG_BOSS_NEW = 15;
inline constexpr int32_t SCENE_SORT_ID_HERO_TEST_FOR_SERVER = 16;

/// The main city and the empty one that shows the campaign's map: the town's scenes, not a fight's.
constexpr bool IsTownSort(int32_t sort_id) {
  // Takes a scene's sort, not its id: 1 and 5 give true, 2 gives false, and so does the city's
  // scene id 10001. Unknown sorts also give false, so a new town scene has to be added here or it
  // counts as a fight's.
  return sort_id == SCENE_SORT_ID_NORMAL_MCITY || sort_id == SCENE_SORT_ID_TOLLGATE_MAP;
}

inline constexpr int32_t SCENE_DIFFICUITY_NORMAL = 1;
inline constexpr int32_t SCENE_DIFFICUITY_HARD = 2;
inline constexpr int32_t SCENE_DIFFICUITY_HARD_SUPER = 3;
// The number of difficulties, equal to the highest code because they start at 1. Keep it in step
// when one is added.
inline constexpr int32_t SCENE_TOLLGATE_DIFFICUITY_NUM = 3;

// Ids of particular scenes, to be compared with a scene's id and never with its sort.
inline constexpr int32_t MCITY_SCENE_ID = 10001;
inline constexpr int32_t MCITY_SCENE_ID_FOR_MAP = 10002;
inline constexpr int32_t SCENE_ID_ARENA = 20001;
inline constexpr int32_t SCENE_ID_CHAMPION_SHIP = 20002;
inline constexpr int32_t SCENE_ID_PVP_TEST = 21002;
inline constexpr int32_t SCENE_ID_GANG_WAR = 20003;
}  // namespace SceneDefs

/// Fixed ids of the `OneInfoBase` table.
namespace OneInfoDefs {
// Keys into a table, so each must equal the id of its row. They come in blocks with holes (9 and
// 14 to 98 have no name here); look a record up by id and not by position.
inline constexpr int32_t ID_TOPLIST = 1;
inline constexpr int32_t ID_WORLD_BOSS = 2;
inline constexpr int32_t ID_WORLD_BOSS_ACTIVE = 3;
inline constexpr int32_t ID_POINT_RANK = 4;
inline constexpr int32_t ID_ACTIVITY_TOLLGATE = 5;
inline constexpr int32_t ID_ISLAND_EXPLORE = 6;
inline constexpr int32_t ID_QUESTION_AWARD = 7;
inline constexpr int32_t ID_ADVENTURE = 8;

inline constexpr int32_t ID_GROW_FRUIT_CAPACITY = 10;
inline constexpr int32_t ID_EXCHANGE_SHOP_INFO = 11;
inline constexpr int32_t ID_SEED_SHOP_INFO = 12;
inline constexpr int32_t ID_GANG_WAR = 13;

inline constexpr int32_t ID_SERVEROPENDATE_INFO = 99;
inline constexpr int32_t ID_CENTER_ARENA_SANJI = 100;
inline constexpr int32_t ID_SERVLIST = 101;
inline constexpr int32_t ID_CHAMPION_SHIP = 102;
inline constexpr int32_t ID_GANG_RANK = 103;

// Only the server fills this.
inline constexpr std::nullptr_t id2desc = nullptr;
}  // namespace OneInfoDefs

}  // namespace dravik
