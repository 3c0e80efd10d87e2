/*
 * Fixes the numbers that guild code shares: limits, durations, and the codes for posts, actions,
 * logs and guild war states. It holds no functions and no mutable state, so nothing needs setting
 * up before use. Inline constexpr makes each name one object across the program, so many sources
 * can include the header, but all of them must be rebuilt after a change. The codes are plain
 * int32_t, so the compiler does not notice a code of one group passed where another is expected.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Guilds: limits, posts, actions, attribute changes, quick join.
namespace GangDefs {
inline constexpr int32_t LEVEL_MAX = 300;
inline constexpr int32_t MAX_MEMBER = 30;
inline constexpr int32_t GANG_TITLE_MIN_LENGTH = 3;
inline constexpr int32_t GANG_TITLE_MAX_LENGTH = 10;
// Length and bytes have separate bounds, so a title has to meet both. If length counts characters,
// six three-byte UTF-8 characters take 18 bytes and fit, while seven take 21 and do not.
inline constexpr int32_t GANG_TITLE_BYTE_MIN_LENGTH = 3;
inline constexpr int32_t GANG_TITLE_BYTE_MAX_LENGTH = 20;

inline constexpr int32_t GANG_NOTICE_MAX_LENGTH = 168;
inline constexpr int32_t GANG_CMD_MAX_LENGTH = 168;
inline constexpr int32_t GANG_LIST_PAGE_SIZE = 20;

inline constexpr int32_t GANG_INIT_LEVEL = 1;
inline constexpr int32_t GANG_FOLLOWER_MAX = 3;

inline constexpr int32_t GANG_DEPUTY_MASTER_MAX = 1;
inline constexpr int32_t GANG_MEMBER_ACTIVE_EXPIRE_CD = 86400;

// The values rise from non-member to master, so comparing two posts as numbers compares their
// rank. A zeroed int32_t reads as a non-member.
inline constexpr int32_t JOB_NON_MEMBER = 0;
inline constexpr int32_t JOB_MEMBER = 1;
inline constexpr int32_t JOB_FOLLOWER = 2;
inline constexpr int32_t JOB_DEPUTY_MASTER = 3;
inline constexpr int32_t JOB_MASTER = 4;

inline constexpr int32_t ACTION_TYPE_CANCEL_APPLY = 1;
inline constexpr int32_t ACTION_TYPE_ACCEPT_APPLY = 2;
inline constexpr int32_t ACTION_TYPE_KICT_OUT = 3;
inline constexpr int32_t ACTION_TYPE_ADD_NOTICE = 4;
inline constexpr int32_t ACTION_TYPE_OPPOINT_JOB = 5;
// The codes jump from 5 to 9, so a range check from 1 to 12 alone also lets 6, 7 and 8 through.
inline constexpr int32_t ACTION_TYPE_MODIFY_DIRECT_JOIN = 9;
inline constexpr int32_t ACTION_TYPE_CMD_SECRET = 10;
inline constexpr int32_t ACTION_TYPE_CMD_WORLD = 11;
inline constexpr int32_t ACTION_TYPE_CHANGE_BADGE = 12;

inline constexpr int32_t SYNC_GANG_FIGHT_CAPACITY = 3600;
inline constexpr int32_t MAX_APPLY_NUM = 3;
inline constexpr int32_t MAX_GANG_APPLY_NUM = 100;
inline constexpr int32_t APPLY_EXPIRED_SEC = 86400;

inline constexpr int32_t JOIN_GANG_CD_TIME = 1;
inline constexpr int32_t REPLACE_MASTER_CD_TIME = 604800;
inline constexpr int32_t REPLACE_MASTER_APPLY_EXPIRE = 43200;

inline constexpr int32_t JOIN_GANG_CD_SEC = 0;
inline constexpr int32_t GANG_TYPE_NORMAL = 0;
inline constexpr int32_t GANG_TYPE_VIP = 1;

inline constexpr int32_t SAVE_DATA_TYPE_GANG = 0;
inline constexpr int32_t SAVE_DATA_TYPE_MEMBER = 1;

inline constexpr int32_t BUILT_TYPE_FOR_GANG = 0;
inline constexpr int32_t BUILT_TYPE_FOR_MEMBER = 1;

inline constexpr int32_t GANG_STATUS_VALID = 1;
inline constexpr int32_t GANG_STATUS_INVALID = 0;
inline constexpr int32_t RANK_REFRESH_INTERVAL = 3600;

inline constexpr int32_t GANG_DEFAULT_BADGE_ID = 0;
// BEGIN and END repeat the first and last codes, so both bounds are inclusive: 1 and 6 are in, 0
// and 7 are out. A new type at 7 needs END moved with it. A switch cannot list BEGIN beside
// NOTICE, because equal case labels do not compile.
inline constexpr int32_t GANG_ATTR_CHANGE_TYPE_BEGIN = 1;
inline constexpr int32_t GANG_ATTR_CHANGE_TYPE_NOTICE = 1;
inline constexpr int32_t GANG_ATTR_CHANGE_TYPE_BADGE_ID = 2;
inline constexpr int32_t GANG_ATTR_CHANGE_TYPE_IS_DIRECT_JOIN = 3;
inline constexpr int32_t GANG_ATTR_CHANGE_TYPE_ARENA_BIG_LEVEL = 4;
inline constexpr int32_t GANG_ATTR_CHANGE_TYPE_GANG_TITLE = 5;
inline constexpr int32_t GANG_ATTR_CHANGE_TYPE_GANG_LANGUAGE = 6;
inline constexpr int32_t GANG_ATTR_CHANGE_TYPE_END = 6;

inline constexpr int32_t GANG_MSG_TYPE_CMD = 1;
inline constexpr int32_t GANG_MSG_TYPE_WORLD = 2;
inline constexpr int32_t QUICK_JOIN_ARENA_SCORE = 600;
inline constexpr int32_t QUICK_JOIN_OFFLINE_DURATION = 172800;

// Counted in seconds this is ten days, one digit longer than the 86400 of a single day.
inline constexpr int32_t MEMBER_OFFLINE_DURATION = 864000;
inline constexpr int32_t SHOW_JOIN_GANG_CREATED_DURATION = 432000;
inline constexpr int32_t SHOW_JOIN_GANG_INTERVAL = 129600;
inline constexpr int32_t CHANGE_GANG_TITLE_NEED_GOLD = 200;

// Only the server fills these.
inline constexpr std::nullptr_t update_2_g_ch_keys = nullptr;
// A std::nullptr_t constant can be compared with null but not indexed or assigned, so putting a
// table here means changing the type as well as the value.
inline constexpr std::nullptr_t gang_type_config = nullptr;
inline constexpr std::nullptr_t action_power_config = nullptr;
}  // namespace GangDefs

/// Guild boss timings.
namespace GangBossDefs {
inline constexpr int32_t FIRST_WAIT_TIME = 7200;
inline constexpr int32_t ONE_TIME = 82800;
inline constexpr int32_t FIGHT_TIME = 79200;
inline constexpr int32_t UPSTAR_TIME = 54000;

inline constexpr int32_t TIMES = 3;
inline constexpr int32_t BATTLE_TIME_LONG = 100;
inline constexpr int32_t ONE_WAVE_NUM = 8;
inline constexpr int32_t WAVE_TIMES = 3;
}  // namespace GangBossDefs

/// Guild logs.
namespace GangLogDefs {
inline constexpr int32_t GANG_LOG_PER_SIZE = 20;
inline constexpr int32_t GANG_LOG_MAX_NUM = 100;

inline constexpr int32_t GANG_LOG_TYPE_BEGIN = 1;
inline constexpr int32_t GANG_LOG_TYPE_DONATE = 1;
inline constexpr int32_t GANG_LOG_TYPE_DRAGON = 2;
inline constexpr int32_t GANG_LOG_TYPE_OTHER = 3;
inline constexpr int32_t GANG_LOG_TYPE_END = 3;

// Each group starts at a new ten. Dividing by ten and adding one gives the log type: 11 / 10 + 1 =
// 2 for dragon, 25 / 10 + 1 = 3 for other. Donate entries have room up to 9, since 10 is already
// DRAGON1.
inline constexpr int32_t GANG_LOG_DESC_TYPE_DONATE1 = 1;
inline constexpr int32_t GANG_LOG_DESC_TYPE_DONATE2 = 2;
inline constexpr int32_t GANG_LOG_DESC_TYPE_DRAGON1 = 10;
inline constexpr int32_t GANG_LOG_DESC_TYPE_DRAGON2 = 11;
inline constexpr int32_t GANG_LOG_DESC_TYPE_OTHER1 = 20;
inline constexpr int32_t GANG_LOG_DESC_TYPE_OTHER2 = 21;
inline constexpr int32_t GANG_LOG_DESC_TYPE_OTHER3 = 22;
inline constexpr int32_t GANG_LOG_DESC_TYPE_OTHER4 = 23;
inline constexpr int32_t GANG_LOG_DESC_TYPE_OTHER5 = 24;
inline constexpr int32_t GANG_LOG_DESC_TYPE_OTHER6 = 25;
}  // namespace GangLogDefs

/// Guild war: stages, statuses, scores and timings.
namespace GangWarDefs {
inline constexpr int32_t GANG_WAR_STAGE_FOR_APPLY = 1;
inline constexpr int32_t GANG_WAR_STAGE_FOR_FIGHT = 2;
inline constexpr int32_t GANG_WAR_STAGE_FOR_REST = 3;

inline constexpr int32_t GANG_WAR_STATUS_CLOSE = 0;
inline constexpr int32_t GANG_WAR_STATUS_OPEN = 1;
inline constexpr int32_t GANG_WAR_STATUS_BYE = 2;
inline constexpr int32_t GANG_WAR_APPLY_TIME = 86400;
inline constexpr int32_t GANG_WAR_FIGHT_TIME = 165600;
inline constexpr int32_t GANG_WAR_APPLY_NUM = 2;
inline constexpr int32_t GANG_WAR_APPLY_NUM_MAX = 30;

inline constexpr int32_t GANG_WAR_AUTO_APPLY_CLOSE = 0;
inline constexpr int32_t GANG_WAR_AUTO_APPLY_OPEN = 1;
inline constexpr int32_t GANG_WAR_OCCUPY_SCORE = 1500;
inline constexpr int32_t GANG_WAR_OCCUPY_ATTACK_NUM = 3;

inline constexpr int32_t GANG_WAR_PK_STATUS_DEFAULT = 1;
inline constexpr int32_t GANG_WAR_PK_STATUS_BE_ATTACKED = 2;
inline constexpr int32_t GANG_WAR_PK_STATUS_BE_DEAD = 3;
// Together with KILL_HERO_PARAM this makes 100, so changing one alone shifts that total.
inline constexpr int32_t LEFT_ATTACK_PARAM = 67;

inline constexpr int32_t KILL_HERO_PARAM = 33;
inline constexpr int32_t EFFECT_SORT_ADD_ALL = 1;
inline constexpr int32_t EFFECT_SORT_ADD_ATTACKER = 2;
inline constexpr int32_t EFFECT_SORT_ADD_DEFENDER = 3;

// Added up against the box minimum of 25, five wins reach it exactly, while four wins and a draw
// stop at 23.
inline constexpr int32_t WIN_GAME_POINT = 5;
inline constexpr int32_t DRAW_GAME_POINT = 3;

inline constexpr int32_t LOSE_GANG_POINT = 1;
inline constexpr int32_t GET_BOX_AWARD_MIN_POINT = 25;
// Shares are whole numbers out of ten thousand, so half is 5000. Multiplying by this in int32_t
// overflows for values above 214748, which calls for int64_t.
inline constexpr int32_t FULL_HP_PER = 10000;
inline constexpr int32_t PK_RECENT_LOG_MAX_NUM = 100;

inline constexpr int32_t PK_LOG_INI_INDEX = 10;
inline constexpr int32_t BATTLE_MAX_SCORE = 1500;
inline constexpr int32_t INIT_RECORD_SCORE = 6330;
inline constexpr int32_t TEN_THOUSAND = 10000;

// Result codes run opposite to the points: a win is code 1 but pays 5, so a code cannot stand in
// for its score.
inline constexpr int32_t GAME_RESULT_WIN = 1;
inline constexpr int32_t GAME_RESULT_DRAW = 2;
inline constexpr int32_t GAME_RESULT_LOSE = 3;
inline constexpr int32_t PK_DURATION = 3600;

inline constexpr int32_t PRE_ATTACK_LOCK_DURATION = 600;
inline constexpr int32_t PRE_ATTACK_LOCK_ADD = 1;
inline constexpr int32_t PRE_ATTACK_LOCK_REMOVE = 2;

inline constexpr int32_t TOP_AWARD_STATUS_NOT_AWARD = 0;
inline constexpr int32_t TOP_AWARD_STATUS_HAS_AWARD = 1;
inline constexpr int32_t UPLOAD_DATA_INTERVAL = 600;

// Only the server fills these.
inline constexpr std::nullptr_t GANG_WAR_open_TIME = nullptr;
inline constexpr std::nullptr_t GANG_WAR_OCCUPY_CD = nullptr;
}  // namespace GangWarDefs

}  // namespace dravik
