/*
 * Keeps the ids of particle effects as fixed numbers and computes the ids that vary by color. Many
 * effects have a constant of their own, while the functions at the end add a color id to a base
 * number. The effects behind those functions therefore have to be numbered in the same steps, and
 * a new constant has to stay out of the ranges that they produce.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// What a piece of the board does: bursts, flies over the board, waits, flies over the field, or hits.
NAMED_ENUM(TrimatchEffectType, BaoUI = 1, FlyUI = 2, WAITUI = 3, FLYGROUND = 4, HIT = 5);

/// The ids of particle effects.
namespace ParticalDef {

// The constants are grouped by use and not sorted by value, so a neighbor's number says nothing
// about which ids are free. Search for a number before giving it to a new name.
inline constexpr int32_t ID_SHADOW = 405001;
inline constexpr int32_t ID_GRID = 405002;
inline constexpr int32_t ID_DEFAULT_ENEMY = 405003;
inline constexpr int32_t ID_Default_DIE = 412001;
inline constexpr int32_t ID_DIE_BOOM = 412002;
inline constexpr int32_t ID_BOUNUS4_ITEM_EFFECT = 401095;
inline constexpr int32_t ID_BOUNUS5_ITEM_EFFECT = 401068;
// Also the base of `GetFullMPEffect`, so a change here moves the id of every color with it.
inline constexpr int32_t ID_FULL_MP = 404038;
inline constexpr int32_t ID_TRIMATCH_BONUS4_BOOM = 401093;
// Also the base of `GetTrimatchID_Bonus5`: the colors count up from here, and color 0 would give
// this id itself.
inline constexpr int32_t ID_TRIMATCH_BONUS5_BOOM = 401061;
inline constexpr int32_t ID_COMBO_COVER_EFFECT = 404016;
inline constexpr int32_t ID_CHANGE_GRID_ITEM = 410052;
inline constexpr int32_t ID_HERO_PLAY_SKILL_PREPARE = 404007;
inline constexpr int32_t ID_ITEM_MISS_BOOM = 405004;
// The same number as the base for a miss in `GetAddMpEffect`, so a miss with color 0 would name
// this effect.
inline constexpr int32_t ID_ITEM_USE_CHOOSE_TARGET = 404010;
inline constexpr int32_t ID_5BOOM_LIGHT_SAME_COLOR = 401069;
inline constexpr int32_t ID_LEVELUP1 = 404053;
inline constexpr int32_t ID_LEVELUP2 = 404056;
inline constexpr int32_t ID_LEVELUP3 = 404057;
inline constexpr int32_t ID_TUPO1 = 404059;
inline constexpr int32_t ID_UPSTAR1 = 404049;
inline constexpr int32_t ID_TOLLGATE_CUR_TOLLGATE = 404071;
inline constexpr int32_t ID_TOLLGATE_PVP_DONE = 404070;
inline constexpr int32_t ID_HERO_LEVELUP = 404067;
inline constexpr int32_t ID_TOLLGATE_PROCESS = 404103;
inline constexpr int32_t ID_TOLLGATE_MVP = 404128;
inline constexpr int32_t ID_REWARDS_TOLLGATE = 404064;
inline constexpr int32_t ID_TOLLGATE_CHAPTER = 404425;
inline constexpr int32_t ID_TOLLGATE_ADDITION = 404451;
inline constexpr int32_t ID_ARENA_VS = 404073;
inline constexpr int32_t ID_ARENA_LEVELUP_SMALL = 404074;
inline constexpr int32_t ID_ARENA_LEVELDOWN_SMALL = 404075;
inline constexpr int32_t ID_ARENA_JINGJI_WIN = 404076;
inline constexpr int32_t ID_ARENA_JINGJI_LOSE = 404077;
inline constexpr int32_t ID_ARENA_LEVELUP_BIG = 404078;
inline constexpr int32_t ID_ARENA_WIN = 404135;
inline constexpr int32_t ID_ARENA_LOSE = 404264;
inline constexpr int32_t ID_ARENA_MAIN_ICON = 404265;
inline constexpr int32_t ID_ARENA_MAIN_HARBOR = 404266;
inline constexpr int32_t ID_ARENA_MAIN_SELECT = 404347;
inline constexpr int32_t ID_ARENA_FINISH = 404416;
inline constexpr int32_t ID_TASK_GUIDE_ARROW = 404089;
inline constexpr int32_t ID_TASK_GUIDE_ARROW_IN_CITY = 404102;
inline constexpr int32_t ID_TASK_GUIDE_ZHENRONG = 404136;
inline constexpr int32_t ID_ALCHEMY_COMPLETE = 404088;
inline constexpr int32_t ID_MAINUI_SUMMON = 404106;
inline constexpr int32_t ID_SECOND_TEAM = 404109;
inline constexpr int32_t ID_MAINUI_RISK = 404137;
inline constexpr int32_t ID_RISKWAY = 404154;
/// On the tower's arrow to the next group, and over the tower as that group opens.
inline constexpr int32_t ID_BABEL_NEXT_GROUP = 404153;
inline constexpr int32_t ID_BABEL_OPEN_GROUP = 404143;
inline constexpr int32_t ID_MAINUI_CHARGE_ACHIEVE = 404272;
inline constexpr int32_t ID_MAINUI_CHARGE_HERO = 404274;
inline constexpr int32_t ID_MAINUI_EQUIP_SS = 404296;
inline constexpr int32_t ID_MAINUI_FIRST_CHARGE = 404411;
inline constexpr int32_t ID_MAINUI_MULTILEVEL_FIRSTCHARGE = 404414;
inline constexpr int32_t ID_CHENGJIU = 404141;
/// The task window's raise of the title, once nothing is left to do; the title gained, and each rune it grants.
inline constexpr int32_t ID_TASK_UPDATE = 404112;
inline constexpr int32_t ID_TITLE_UP = 404090;
inline constexpr int32_t ID_TITLE_RUNE_GET = 404091;
inline constexpr int32_t ID_LANTU_LEVELUP = 404157;
inline constexpr int32_t ID_LANTU_FANPAI = 404160;
inline constexpr int32_t ID_LANTU_STARFLY = 404161;
inline constexpr int32_t ID_LANTU_REWARD = 404162;
inline constexpr int32_t ID_LANTU_WISHCARD = 404240;
inline constexpr int32_t ID_LANTU_ADVANCE = 404424;
inline constexpr int32_t ID_FIRST_CHARGE = 404234;
inline constexpr int32_t ID_FIRST_CHARGE_TIP = 404254;
inline constexpr int32_t ID_CHARGE_ACHIEVE = 404247;
inline constexpr int32_t ID_CHARGE_ACHIEVE_HERO = 404249;
inline constexpr int32_t ID_CHARGE_ACHIEVE_GET = 404446;
inline constexpr int32_t ID_SUMMON_CHARGE = 404241;
inline constexpr int32_t ID_CHARGE_BTN = 404248;
inline constexpr int32_t ID_CHARGE_HEROS_BUTTON = 404270;
inline constexpr int32_t ID_EQUIP_SS_ITEM = 404294;
inline constexpr int32_t ID_MULTILEVEL = 404412;
inline constexpr int32_t ID_GIFT_LIST_CONTENT = 404429;
inline constexpr int32_t ID_ACTIVE_BOSS_FINISH = 404262;
inline constexpr int32_t ID_CHALLENGE_REWARD = 404292;
inline constexpr int32_t ID_GANGWAR_BOXREWARD = 404149;
inline constexpr int32_t ID_NOTICE_TIPS = 404404;

// Each color has a block of ten, of which the types use 1 to 5. Color 3 with HIT gives 401000 + 30
// + 5 = 401035. Color 5 ends at 401055, and color 6 would start at 401061, which is
// `ID_TRIMATCH_BONUS5_BOOM`.
constexpr int32_t GetTrimatchID(int color_id, TrimatchEffectType type) { return 401000 + color_id * 10 + ToInt(type); }
// Color 2 gives 401063. Color 7 would reach 401068, which is `ID_BOUNUS5_ITEM_EFFECT`.
constexpr int32_t GetTrimatchID_Bonus5(int color_id) { return ID_TRIMATCH_BONUS5_BOOM + color_id; }
constexpr int32_t GetFullMPEffect(int color_id) { return ID_FULL_MP + color_id; }
// Hits and misses lie ten apart: color 3 gives 404003, or 404013 for a miss. Colors 1 to 5 stay
// clear of the constants above, while 6 with a miss gives 404016, which is
// `ID_COMBO_COVER_EFFECT`, and 7 without one gives 404007, which is `ID_HERO_PLAY_SKILL_PREPARE`.
constexpr int32_t GetAddMpEffect(int color_id, bool miss) { return (miss ? 404010 : 404000) + color_id; }

}  // namespace ParticalDef
}  // namespace dravik
