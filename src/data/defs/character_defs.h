/*
 * Names the codes and limits kept for a character, along with the server's counters, recovery, red
 * dots and store-rating prompts. Nothing is computed here; callers compare stored or received
 * numbers with these constants. Several groups mark a range with a first and a last name that
 * repeat the values of real entries, and both ends belong to the range. Tables that only the
 * server fills remain as null constants, so their names exist but carry no data.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Character defaults and limits, genders, online, gold-check and ban states, save kinds.
namespace CharacterDefs {
// The same number as `SceneDefs::MCITY_SCENE_ID`, written out a second time; nothing ties the two
// together, so they must be changed in step.
inline constexpr int32_t CHARACTER_DEFAULT_SCENE_ID = 10001;
// The prefix is spelled CAHRACTER_ here and on the base maximums below, so a search for CHARACTER_
// alone doesn't find them.
inline constexpr int32_t CAHRACTER_DEFAULT_SPEED = 6;

inline constexpr int32_t CHARACTER_NUM_MAX = 1;
inline constexpr int32_t CHARACTER_GENDER_MAN = 1;
inline constexpr int32_t CHARACTER_GENDER_WOMAN = 2;

inline constexpr int32_t IS_ONLINE_YES = 1;
inline constexpr int32_t IS_ONLINE_NO = 0;
inline constexpr int32_t GOLD_STATE_IS_NOT_CHECKED = 0;
inline constexpr int32_t GOLD_STATE_IS_CHECKED = 1;

// One code at a time, not bit flags: 3 is a state of its own and not 1 and 2 combined. Testing for
// nonzero catches the talk bans as well as the full ban.
inline constexpr int32_t BAN_STATUS_NO_BAN = 0;
inline constexpr int32_t BAN_STATUS_BAN = 1;
inline constexpr int32_t BAN_STATUS_FORBID_TALK_GM = 2;
inline constexpr int32_t BAN_STATUS_FORBID_TALK_PLAYER = 3;

// Nine nines fit a signed 32-bit integer, whose maximum is 2147483647. Two capped amounts still
// add up within it (1999999998), but three don't (2999999997), so wider sums need 64 bits. Clamp
// after adding, not before.
inline constexpr int32_t MAX_LIMIT_SILVER = 999999999;
inline constexpr int32_t MAX_LIMIT_IRON = 999999999;
inline constexpr int32_t MAX_LIMIT_GOLD = 999999999;
inline constexpr int32_t MAX_LIMIT_VIT = 99999;
inline constexpr int32_t MAX_LIMIT_HONOR = 99999;
inline constexpr int32_t MAX_LIMIT_EXP = 999999999;

inline constexpr int32_t SAVE_TYPE_NORMAL = 1;
inline constexpr int32_t SAVE_TYPE_LOGOUT = 21;
inline constexpr int32_t CHARACTER_DEFAULT_SAVE_TO_DB_SECOND = 180;
// The base maximums are a second, much lower set of ceilings beside the MAX_LIMIT_* values: 12000
// silver against 999999999.
inline constexpr int32_t CAHRACTER_BASE_MAX_SILVER = 12000;
inline constexpr int32_t CAHRACTER_BASE_MAX_IRON = 10000;
inline constexpr int32_t CAHRACTER_BASE_MAX_VIT = 16;

// Equal to CAHRACTER_BASE_MAX_VIT, so a character given both values starts with a full bar.
// Raising only the maximum would make it start partly empty.
inline constexpr int32_t CHARACTER_DEFAULT_VIT = 16;
inline constexpr int32_t CHARACTER_DEFAULT_SILVER = 0;
inline constexpr int32_t CHARACTER_DEFAULT_IRON = 0;

// Only the server fills this.
inline constexpr std::nullptr_t MAP_UPDATE_TO_BASE_SYNC_KEY = nullptr;
}  // namespace CharacterDefs

/// Kinds of a character's settings on the server.
namespace CharacterConfigDefs {
inline constexpr int32_t CONFIG_VIP_SHOW = 1;
}  // namespace CharacterConfigDefs

/// Reasons to look at another player's character.
namespace CharacterOtherDefs {
// BEGIN and END repeat the first and last reasons, so the valid test is `op >= BEGIN && op <=
// END`, which accepts 1, 2 and 3. A new reason 4 is refused by such a test until END moves too.
inline constexpr int32_t CHARACTER_OTHER_OP_TYPE_BEGIN = 1;
inline constexpr int32_t CHARACTER_OTHER_OP_TYPE_ARENA = 1;
inline constexpr int32_t CHARACTER_OTHER_OP_TYPE_COMMON = 2;
inline constexpr int32_t CHARACTER_OTHER_OP_TYPE_COMMONEX = 3;
inline constexpr int32_t CHARACTER_OTHER_OP_TYPE_END = 3;
}  // namespace CharacterOtherDefs

/// Server counters: counter ids and reset periods.
namespace CounterDefs {
// Counter ids are sparse (1 to 8, 21, 22, 130 to 132, 150) and not listed in order. Look through
// the whole group before taking a new number, since a repeated one would make two counters share
// an id.
inline constexpr int32_t COUNTER_BASE_ID_AD_CHAMPION_SHIP_RESET_FAIL_TIMES = 22;
inline constexpr int32_t COUNTER_BASE_ID_AD_TOLLGATE_REVIVE = 21;

// BEG equals DAILY and END equals LOOP. A `switch` that lists both names of a pair doesn't
// compile, because case values must differ. Daily being 0 also means an unset period reads as
// daily.
inline constexpr int32_t COUNTER_SORT_ID_BEG = 0;
inline constexpr int32_t COUNTER_SORT_ID_DAILY = 0;
inline constexpr int32_t COUNTER_SORT_ID_WEEK = 1;
inline constexpr int32_t COUNTER_SORT_ID_EVER = 2;
inline constexpr int32_t COUNTER_SORT_ID_HALF_DAY = 3;
inline constexpr int32_t COUNTER_SORT_ID_LOOP = 4;
inline constexpr int32_t COUNTER_SORT_ID_END = 4;

inline constexpr int32_t COUNTER_SAVE_HISTORY_DAY_NUM = 7;
inline constexpr int32_t COUNTER_BASE_ID_ARENA_TIMES = 1;
inline constexpr int32_t COUNTER_BASE_ID_WORLD_BOSS = 2;
inline constexpr int32_t COUNTER_BASE_ID_WORLD_BOSS_ACTIVE = 3;
inline constexpr int32_t COUNTER_BASE_ID_CHAMPION_SHIP = 4;
inline constexpr int32_t COUNTER_BASE_ID_CHAMPION_SHIP_FAIL = 5;
inline constexpr int32_t COUNTER_BASE_ID_TOLLGAET_SAME_COLOR_HELP = 6;
inline constexpr int32_t COUNTER_BASE_ID_LIANJIN_FIRST_HERO = 7;
inline constexpr int32_t COUNTER_BASE_ID_GANG_BOSS = 8;
inline constexpr int32_t COUNTER_BASE_ID_HEFU_SERVER = 130;
inline constexpr int32_t COUNTER_BASE_ID_GANG_CMD = 131;
inline constexpr int32_t COUNTER_BASE_ID_GANG_WORLD = 132;
inline constexpr int32_t COUNTER_BASE_ID_HEFU_CID = 150;

// Only the server fills these.
inline constexpr std::nullptr_t base_need_send_list = nullptr;
// The type is `std::nullptr_t`, so the name can be compared with null, but indexing it or looping
// over it is a compile error.
inline constexpr std::nullptr_t map_need_pack_2_pk_hash = nullptr;
inline constexpr std::nullptr_t base_need_send_hash = nullptr;
inline constexpr std::nullptr_t map_need_send_list_has_sub = nullptr;
inline constexpr std::nullptr_t map_need_send_list = nullptr;
inline constexpr std::nullptr_t map_need_pack_2_pk = nullptr;
inline constexpr std::nullptr_t map_need_send_hash = nullptr;
inline constexpr std::nullptr_t counter_bases = nullptr;
}  // namespace CounterDefs

/// Recovering resources.
namespace RecoveryDefs {
// Numbered on its own: stamina is 1 here but 4 as `Statics::MONEY_TYPE_ID_FOR_VIT`, so the two
// can't be swapped.
inline constexpr int32_t SORT_ID_VIT = 1;

// Only the server fills this.
inline constexpr std::nullptr_t SORT_ID_2_INTERVAL = nullptr;
}  // namespace RecoveryDefs

/// Red-dot ids.
namespace RedFlagDefs {
inline constexpr int32_t RED_FLAG_MAP_TEST = 1;
inline constexpr int32_t RED_FLAG_BASE_TEST = 101;

// Only the server fills these.
inline constexpr std::nullptr_t map_ids = nullptr;
inline constexpr std::nullptr_t base_ids = nullptr;
}  // namespace RedFlagDefs

/// Store-rating prompts: the moments that prompt, cool-down, operations and answers.
namespace GameRatingDefs {
inline constexpr int32_t FIRST_GET_S_HERO = 1;
inline constexpr int32_t HERO_POOL_GET_SS_HERO = 2;
inline constexpr int32_t PRIMARY_HERO_POOL_GET_S_HERO = 3;
inline constexpr int32_t LEVEL_TUPO = 4;
inline constexpr int32_t ARENA_UPGRADE = 5;
inline constexpr int32_t WORLD_BOSS_LAST_ATTACK = 6;
inline constexpr int32_t BABEL_TUBO = 7;

// Equals the last prompting moment, BABEL_TUBO. Adding a moment means raising this as well, or a
// range check against it leaves the new one out.
inline constexpr int32_t SORT_ID_MAX = 7;
inline constexpr int32_t CD_TIME = 1440;
inline constexpr std::string_view APPLE_URL = "";
inline constexpr std::string_view GOOGLE_URL = "";

inline constexpr int32_t OPER_OPEN = 1;
inline constexpr int32_t OPER_RATING = 2;

inline constexpr int32_t STATUS_NOT_RATING = 0;
inline constexpr int32_t STATUS_HAVE_RATING = 1;

// Lower is better: good is 1 and poor is 3, so a comparison for "at least medium" has to be `<=
// 2`.
inline constexpr int32_t SORT_RATING_GOOD = 1;
inline constexpr int32_t SORT_RATING_MEDIUM = 2;
inline constexpr int32_t SORT_RATING_POOR = 3;

// Only the server fills this.
inline constexpr std::nullptr_t google_open_url = nullptr;
}  // namespace GameRatingDefs

}  // namespace dravik
