/*
 * Gives compile-time names to the integer codes, amounts and switches of a battle and its board.
 * The groups hold no state and no logic; the one table, the colour factors, is reached through a
 * function whose body sits in a source file, so it exists once in the program. Codes in different
 * groups reuse the same small numbers, so a value has meaning only together with the group it was
 * taken from. The constants are compiled into their users, and a changed value reaches them only
 * when they are rebuilt.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Battle codes: target selection, harm kinds and their display, results, sides, battle end kinds, the steps of a
/// turn, object kinds, energy gains, marks.
namespace FightDefs {
// Target rules run from 1 to 12 without a gap, so 0 names no rule and can't be mistaken for one.
inline constexpr int32_t TARGET_RAND_TYPE_ONE = 1;
inline constexpr int32_t TARGET_RAND_TYPE_NEAR = 2;
inline constexpr int32_t TARGET_RAND_TYPE_NEAR_AND_ME = 3;
inline constexpr int32_t TARGET_RAND_TYPE_ALL = 4;
inline constexpr int32_t TARGET_RAND_TYPE_RANDOM = 5;
inline constexpr int32_t TARGET_RAND_TYPE_HP_MIN = 6;
inline constexpr int32_t TARGET_RAND_TYPE_RANDOM_TEAMMATE_AND_ME = 7;
inline constexpr int32_t TARGET_RAND_TYPE_COLOR = 8;
inline constexpr int32_t TARGET_RAND_TYPE_MP_MIN = 9;
inline constexpr int32_t TARGET_RAND_TYPE_MALE = 10;
inline constexpr int32_t TARGET_RAND_TYPE_FEMALE = 11;
inline constexpr int32_t TARGET_RAND_TYPE_ZHENYING = 12;
// The one negative harm kind; the others run from 1 to 8. A check such as `type > 0` therefore
// drops it, and it can't index an array.
inline constexpr int32_t HARM_TYPE_ATTAKED = -1;
inline constexpr int32_t HARM_TYPE_ZHU = 1;
inline constexpr int32_t HARM_TYPE_BUFF = 2;
inline constexpr int32_t HARM_TYPE_SKILL = 3;
inline constexpr int32_t HARM_TYPE_FANJI = 4;
inline constexpr int32_t HARM_TYPE_FANJI_ZHU = 5;
inline constexpr int32_t HARM_TYPE_DROP_BUFF = 6;
inline constexpr int32_t HARM_TYPE_RETINUE = 7;
inline constexpr int32_t HARM_TYPE_FOLLOW = 8;

inline constexpr int32_t HARM_SHOW_TYPE_COMMON = 1;
inline constexpr int32_t HARM_SHOW_TYPE_CRITICAL = 2;
inline constexpr int32_t HARM_SHOW_TYPE_WEAK = 3;
inline constexpr int32_t HARM_SHOW_TYPE_GUARD = 4;
// The display codes jump from 4 to 7, so they don't suit an array sized by the number of names.
inline constexpr int32_t HARM_SHOW_TYPE_WEAK_POINT = 7;

// Zero means the fight is still going on, so a zero-initialised result reads as undecided, not as
// a loss.
inline constexpr int32_t STATUS_FIGHT = 0;
inline constexpr int32_t STATUS_WIN = 1;
inline constexpr int32_t STATUS_FAIL = 2;

// Sides of a fight, not the camps of `Statics::ZHENYING_SORT_ID_*`, which share the word and the
// numbers: 1 is the own side here and a camp there.
inline constexpr int32_t ZHENYING_SELF = 1;
inline constexpr int32_t ZHENYING_ENEMY = 2;

inline constexpr int32_t FIN_TYPE_COMMON = 1;
inline constexpr int32_t FIN_TYPE_TIME = 2;
inline constexpr int32_t FIN_TYPE_WAVE_NUM = 3;

inline constexpr int32_t OP_MY_SKILL = 1;
inline constexpr int32_t OP_MY_MOVE = 2;
inline constexpr int32_t OP_MY_BUZI = 3;
inline constexpr int32_t OP_MY_XIPAI = 4;
inline constexpr int32_t OP_MY_AFTER = 5;
inline constexpr int32_t OP_ENEMY_BEFORE = 6;
inline constexpr int32_t OP_ENEMY_SKILL = 7;
inline constexpr int32_t OP_ENEMY_AFTER = 8;
// The numbers are identifiers, not a running order: OP_ENEMY_BEFORE (6) lies below OP_ENEMY_SKILL
// (7), while OP_MY_BEFORE (9) lies above OP_MY_SKILL (1). Comparing steps with `<` gives no
// reliable before and after.
inline constexpr int32_t OP_MY_BEFORE = 9;
inline constexpr int32_t OP_REVIVE = 10;
inline constexpr int32_t OP_BATTLE_DROP = 11;

inline constexpr int32_t OBJ_TYPE_MY_HERO = 1;
inline constexpr int32_t OBJ_TYPE_ENEMY_HERO = 2;
inline constexpr int32_t OBJ_TYPE_MONTER = 3;
inline constexpr int32_t MP_ZHU_HIT = 20;
inline constexpr int32_t MP_ZHU_LOSE = 40;

inline constexpr int32_t MP_JUANZHOU_ADD = 200;
inline constexpr int32_t MP_JUANZHOU_ADD_FOR_DEAD = 50;
inline constexpr int32_t MP_MONSTER_TURN = 30;
inline constexpr int32_t MP_MONSTER_HITED = 10;
// Separate from MP_MONSTER_TURN: 20 here against 30 there, so tuning one leaves the other as it
// was.
inline constexpr int32_t MP_MONSTER_TURN_PVP = 20;

inline constexpr int32_t BUBBLE_SELF_HP_PERC = 0;
// The switches are constant expressions, so a branch on a false one can be dropped at compile
// time; turning one on takes a rebuild, not a setting.
inline constexpr bool IS_PRINT_QIPAN = false;
inline constexpr bool IS_PRINT_FIGHT_OBJ = false;
inline constexpr bool IS_PRINT_FIGHT_DEBUG = false;
inline constexpr bool IS_RANDOM_HARM = true;
inline constexpr int32_t MARK_SORT_ID_WEAK = 5;
inline constexpr int32_t MARK_SORT_ID_ONE_OBJ = 6;
inline constexpr int32_t MARK_SORT_ID_BUBBEL_PROB = 7;
inline constexpr int32_t MARK_SORT_ID_BUBBEL_LIFE = 8;

/// The factor by which one colour restrains another, under the two colour ids as the digits of one number.
const OrderedMap<int32_t, Value>& color_restrain_radius();
}  // namespace FightDefs

/// The version of the battle rules.
namespace FightVersionDefs {
// A single number for the rules as a whole; nothing here derives it from the other constants, so
// editing them doesn't change it.
inline constexpr int32_t version = 58642;
}  // namespace FightVersionDefs

/// The match-three board: bonus piece kinds, rows and columns, hero positions, board rules.
namespace PluzzelsDefs {
inline constexpr int32_t Bonus_type_50 = 50;
inline constexpr int32_t Bonus_type_40 = 40;
inline constexpr int32_t Bonus_type_1 = 1;
// The codes are built as kind times ten plus a number from 1 to 5: 40 * 10 + 1 = 401 and 50 * 10 +
// 3 = 503. Dividing by ten gives back the kind, and the remainder gives the number.
inline constexpr int32_t Bonus4_1 = 401;
inline constexpr int32_t Bonus4_2 = 402;
inline constexpr int32_t Bonus4_3 = 403;
inline constexpr int32_t Bonus4_4 = 404;
inline constexpr int32_t Bonus4_5 = 405;

inline constexpr int32_t Bonus5_1 = 501;
inline constexpr int32_t Bonus5_2 = 502;
inline constexpr int32_t Bonus5_3 = 503;
inline constexpr int32_t Bonus5_4 = 504;
inline constexpr int32_t Bonus5_5 = 505;

inline constexpr int32_t ZHU_ROW_NUM = 5;
inline constexpr int32_t ZHU_COLUMN_NUM = 8;
// Follows directly on ZHU_ROW_NUM: rows 1 to 5, then 6 to 10 with both ends included, which makes
// five more rows. A change to ZHU_ROW_NUM has to move both bounds, or the ranges overlap or leave
// a gap.
inline constexpr int32_t MONTER_ROW_BEG = 6;
inline constexpr int32_t MONTER_ROW_END = 10;

inline constexpr int32_t POS_ID_HERO_1 = 1;
inline constexpr int32_t POS_ID_HERO_2 = 2;
inline constexpr int32_t POS_ID_HERO_3 = 3;
inline constexpr int32_t POS_ID_HERO_4 = 4;
inline constexpr int32_t POS_ID_HERO_5 = 5;

inline constexpr int32_t RULE_ID_COMMON = 1;
inline constexpr int32_t RULE_ID_BABLE = 2;
inline constexpr int32_t RULE_ID_ICE = 3;
}  // namespace PluzzelsDefs

/// Kinds of board drops.
namespace BattleDropDefs {
inline constexpr int32_t SORT_ID_FENGYIN = 1;
inline constexpr int32_t SORT_ID_ADD_HPMP = 2;
inline constexpr int32_t SORT_ID_REDUCE_HPMP = 3;
inline constexpr int32_t SORT_ID_ADD_RUNE = 4;
inline constexpr int32_t SORT_ID_GET_EQUIPS = 5;
inline constexpr int32_t SORT_ID_ADD_BUFF = 6;
}  // namespace BattleDropDefs

/// Kinds of monsters.
namespace MonsterDefs {
inline constexpr int32_t MONSTER_SORT_ID_FOR_NORMAL = 1;
inline constexpr int32_t MONSTER_SORT_ID_FOR_BOSS = 2;
}  // namespace MonsterDefs

}  // namespace dravik
