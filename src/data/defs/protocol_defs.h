/*
 * Names the integers that stand for the server's protocol version, its success result and its
 * texts, as compile-time constants without state or functions. Success is zero, while the text
 * codes lie between two outer markers and are grouped in blocks, each opened by a marker ending in
 * BEGIN. Nothing here translates a code, so the values have to match the ones the server uses.
 * Because the constants are inline, many source files can include them and still share one
 * definition.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// The protocol version.
namespace ProtoDefs {
// An int32_t ends at 2147483647, so this ten-digit number fits with little room to spare. A value
// such as 2200000000 would not fit and would become -2094967296, which breaks a comparison that
// expects a later version to be larger.
inline constexpr int32_t PROTO_VER_ID = 2016030101;
}  // namespace ProtoDefs

/// The server's message and text codes: the result, titles and introductions of mails, notices, guild and chat
/// messages, tips of used items.
namespace OKMsgCodes {
// Zero lies outside the span from OK_MSG_ID_BEGIN to OK_MSG_ID_END, so a range test for text codes
// does not match a plain success. Compare with this constant separately.
inline constexpr int32_t RESULT_OK = 0;
inline constexpr int32_t OK_MSG_ID_BEGIN = 100000;
// Marks the start of the reward block and is not a text itself; the first title follows at marker
// plus one. The introductions further down belong to the same block, which runs up to
// GANG_OK_BEGIN.
inline constexpr int32_t REWARD_OK_BEGIN = 100100;
inline constexpr int32_t REWARD_TITLE_GMT = 100101;
inline constexpr int32_t REWARD_TITLE_ARENA_DAILY = 100102;
inline constexpr int32_t REWARD_TITLE_ARENA_SAIJI = 100103;
inline constexpr int32_t REWARD_TITLE_GANG_CMD = 100104;
// This title has two introductions, one for a win (100404) and one for a failure (100405). The
// extra code shifts the ones after it, so the distance from title to introduction grows from 299
// to 300 at the next pair.
inline constexpr int32_t REWARD_TITLE_GANG_BOSS = 100105;
inline constexpr int32_t REWARD_TITLE_GANG_BOSS_JOIN = 100106;
inline constexpr int32_t REWARD_TITLE_VOUCHER_REWARD = 100107;
inline constexpr int32_t REWARD_TITLE_WORLD_BOSS = 100108;
inline constexpr int32_t REWARD_TITLE_WORLD_BOSS_JOIN = 100109;
inline constexpr int32_t REWARD_TITLE_LANTU = 100110;
inline constexpr int32_t REWARD_TITLE_POINT_RANK = 100111;
inline constexpr int32_t REWARD_TITLE_SCORE_AWARD = 100112;
inline constexpr int32_t REWARD_TITLE_BIND = 100113;
inline constexpr int32_t REWARD_TITLE_TOLLGATE_CHAPTER_AWARD = 100114;
inline constexpr int32_t REWARD_TITLE_TOLLGATE_RANK_AWARD = 100115;
inline constexpr int32_t REWARD_TITLE_CHAMPION_SHIP = 100116;
inline constexpr int32_t REWARD_TITLE_CHAMPION_SHIP_WIN_TIME_BU = 100117;
inline constexpr int32_t REWARD_TITLE_CHAMPION_SHIP_PLAYER_NOT_ENOUGH = 100118;
inline constexpr int32_t REWARD_TITLE_QUESTION = 100119;
// The three POINT titles face six introductions, whose names add a second index of 1 or 2. For
// example, title 100120 goes with the names REWARD_INTRO_POINT_RANK_1_1 (100420) and
// REWARD_INTRO_POINT_RANK_1_2 (100423).
inline constexpr int32_t REWARD_TITLE_POINT_1 = 100120;
inline constexpr int32_t REWARD_TITLE_POINT_2 = 100121;
inline constexpr int32_t REWARD_TITLE_POINT_3 = 100122;
inline constexpr int32_t REWARD_TITLE_ISLAND_EXPLORE = 100123;
inline constexpr int32_t REWARD_TITLE_ISLAND_ADVENTURE = 100124;
inline constexpr int32_t REWARD_TITLE_ISLAND_EXPLORE_LEFT_AWARD = 100125;
inline constexpr int32_t REWARD_TITLE_LANTU_SEPARATE = 100126;
inline constexpr int32_t REWARD_TITLE_WORLD_BOSS_KILLER = 100127;
inline constexpr int32_t REWARD_TITLE_GANG_WAR_POINT_BOX = 100128;
inline constexpr int32_t REWARD_TITLE_GANG_WAR_TOP_RANK = 100129;
inline constexpr int32_t REWARD_TITLE_GANG_WAR_QUIT = 100130;

// An introduction can't be computed from its title by adding a constant. The distance is 299 here
// (100101 to 100400), 300 for REWARD_TITLE_BIND (100113 to 100413) and 303 for
// REWARD_TITLE_GANG_WAR_QUIT (100130 to 100433). Pair the two by name.
inline constexpr int32_t REWARD_INTRO_GMT = 100400;
inline constexpr int32_t REWARD_INTRO_ARENA_DAILY = 100401;
inline constexpr int32_t REWARD_INTRO_ARENA_SAIJI = 100402;
inline constexpr int32_t REWARD_INTRO_GANG_CMD = 100403;
inline constexpr int32_t REWARD_INTRO_GANG_BOSS_WIN = 100404;
inline constexpr int32_t REWARD_INTRO_GANG_BOSS_FAIL = 100405;
inline constexpr int32_t REWARD_INTRO_GANG_BOSS_JOIN = 100406;
inline constexpr int32_t REWARD_INTRO_VOUCHER_REWARD = 100407;
inline constexpr int32_t REWARD_INTRO_WORLD_BOSS = 100408;
inline constexpr int32_t REWARD_INTRO_WORLD_BOSS_JOIN = 100409;
inline constexpr int32_t REWARD_INTRO_LANTU = 100410;
inline constexpr int32_t REWARD_INTRO_POINT_RANK = 100411;
inline constexpr int32_t REWARD_INTRO_SCORE_AWARD = 100412;
inline constexpr int32_t REWARD_INTRO_BIND = 100413;
inline constexpr int32_t REWARD_INTRO_TOLLGATE_CHAPTER_AWARD = 100414;
inline constexpr int32_t REWARD_INTRO_TOLLGATE_RANK_AWARD = 100415;
inline constexpr int32_t REWARD_INTRO_CHAMPION_SHIP = 100416;
inline constexpr int32_t REWARD_INTRO_CHAMPION_SHIP_WIN_TIME_BU = 100417;
inline constexpr int32_t REWARD_INTRO_CHAMPION_SHIP_PLAYER_NOT_ENOUGH = 100418;
inline constexpr int32_t REWARD_INTRO_QUESTION = 100419;
inline constexpr int32_t REWARD_INTRO_POINT_RANK_1_1 = 100420;
inline constexpr int32_t REWARD_INTRO_POINT_RANK_2_1 = 100421;
inline constexpr int32_t REWARD_INTRO_POINT_RANK_3_1 = 100422;
inline constexpr int32_t REWARD_INTRO_POINT_RANK_1_2 = 100423;
inline constexpr int32_t REWARD_INTRO_POINT_RANK_2_2 = 100424;
inline constexpr int32_t REWARD_INTRO_POINT_RANK_3_2 = 100425;
inline constexpr int32_t REWARD_INTRO_ISLAND_EXPLORE = 100426;
inline constexpr int32_t REWARD_INTRO_ISLAND_ADVENTURE = 100427;
inline constexpr int32_t REWARD_INTRO_ISLAND_EXPLORE_LEFT_AWARD = 100428;
inline constexpr int32_t REWARD_INTRO_LANTU_SEPARATE = 100429;
inline constexpr int32_t REWARD_INTRO_WORLD_BOSS_KILLER = 100430;
inline constexpr int32_t REWARD_INTRO_GANG_WAR_POINT_BOX = 100431;
inline constexpr int32_t REWARD_INTRO_GANG_WAR_TOP_RANK = 100432;
inline constexpr int32_t REWARD_INTRO_GANG_WAR_QUIT = 100433;

inline constexpr int32_t GANG_OK_BEGIN = 100900;
inline constexpr int32_t GANG_ADD_MEMBER = 100901;
inline constexpr int32_t GANG_MEMBER_QUIT = 100902;
inline constexpr int32_t GANG_MEMBER_JOB_CHANGE = 100903;
inline constexpr int32_t GANG_JIREN_GANG_MASTER = 100904;
inline constexpr int32_t GANG_MEMBER_KICKOUT = 100905;
inline constexpr int32_t GANG_BOSS_BOX_NOTICE = 100906;

// This block has less room than its neighbours: NOTICE_OK_BEGIN follows 50 above, so codes up to
// 101049 are available and 101009 is the highest in use.
inline constexpr int32_t PACKAGE_OK_BEGIN = 101000;
inline constexpr int32_t EQUIP_FUNCTION_USED_GIFT_TIPS = 101001;
inline constexpr int32_t EQUIP_FUNCTION_USED_SILVER_TIPS = 101002;
inline constexpr int32_t EQUIP_FUNCTION_USED_IRON_TIPS = 101003;
inline constexpr int32_t EQUIP_FUNCTION_USED_HONOR_TIPS = 101004;
inline constexpr int32_t EQUIP_FUNCTION_USED_VIT_TIPS = 101005;
inline constexpr int32_t EQUIP_FUNCTION_USED_GAME_GOLD_TIPS = 101006;
inline constexpr int32_t EQUIP_FUNCTION_USED_EXP_TIPS = 101007;
inline constexpr int32_t EQUIP_FUNCTION_USED_PACKAGE_EXTENDE = 101008;
inline constexpr int32_t EQUIP_FUNCTION_USED_TASK = 101009;

inline constexpr int32_t NOTICE_OK_BEGIN = 101050;
inline constexpr int32_t NOTICE_DIY = 101051;
// From here to NOTICE_GET_MONTH_HERO, the same events also have a chat code 102 higher, for
// example 101052 and 101154. The notice and the chat line are separate texts, so a new event of
// this sort needs a code in both blocks.
inline constexpr int32_t NOTICE_GET_HERO = 101052;
inline constexpr int32_t NOTICE_KILL_WORLD_BOSS = 101053;
inline constexpr int32_t NOTICE_ATTACK_MONSTER = 101054;
inline constexpr int32_t NOTICE_SUDDEN_STRIKE = 101055;
inline constexpr int32_t NOTICE_BABEL_LEVEL = 101056;
inline constexpr int32_t NOTICE_SCORE_RANK = 101057;
inline constexpr int32_t NOTICE_GET_MONTH_HERO = 101058;

inline constexpr int32_t CHAT_OK_BEGIN = 101150;
inline constexpr int32_t CHAT_GANG_BOSS_TOPLIST = 101151;
inline constexpr int32_t CHAT_GANG_JOIN_APPLY = 101152;
inline constexpr int32_t CHAT_GANG_JOIN_DIRECT = 101153;
inline constexpr int32_t CHAT_GET_HERO = 101154;
inline constexpr int32_t CHAT_KILL_WORLD_BOSS = 101155;
inline constexpr int32_t CHAT_ATTACK_MONSTER = 101156;
inline constexpr int32_t CHAT_SUDDEN_STRIKE = 101157;
inline constexpr int32_t CHAT_BABEL_LEVEL = 101158;
inline constexpr int32_t CHAT_SCORE_RANK = 101159;
inline constexpr int32_t CHAT_GET_MONTH_HERO = 101160;

inline constexpr int32_t COLLECT_OK_BEGIN = 101250;
inline constexpr int32_t ADD_CHARACTER_ATTRS = 101251;
// No building code follows this marker. The numbers up to 101449 are free for that block before
// GANG_WAR_OK_BEGIN.
inline constexpr int32_t BUILDINGS_OK_BEGIN = 101350;
inline constexpr int32_t GANG_WAR_OK_BEGIN = 101450;
inline constexpr int32_t GANG_WAR_APPLY = 101451;
inline constexpr int32_t GANG_WAR_MATCH_FINISH = 101452;
inline constexpr int32_t GANG_WAR_MATCH_NONE = 101453;
// Win, lose and draw are three codes, so a test for a win alone does not tell a loss from a draw.
inline constexpr int32_t GANG_WAR_RESULT_WIN = 101454;
inline constexpr int32_t GANG_WAR_RESULT_LOSE = 101455;
inline constexpr int32_t GANG_WAR_RESULT_DRAW = 101456;
inline constexpr int32_t GANG_WAR_RARE_EQUIP = 101457;

// Closes the whole span of text codes. The highest code defined is 101457, which leaves ample room
// for further blocks below this marker.
inline constexpr int32_t OK_MSG_ID_END = 200000;
}  // namespace OKMsgCodes

}  // namespace dravik
