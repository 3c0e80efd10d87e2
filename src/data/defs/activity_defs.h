/*
 * Gives names to the numbers that activity code compares, scores and looks up by, grouped in one
 * namespace per feature. The groups hold no state and call nothing. Numbers repeat freely from
 * group to group, and some names do too, so a constant has meaning only within its own group and
 * should be written with its namespace. Being inline constexpr, they can be included from many
 * source files and used in constant expressions such as case labels.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Period activities: sort and show ids, stage and world-boss scoring, activity functions.
namespace ActiveDefs {
// These names are spelled with a lower-case i, unlike the ACTIVE_FUNC_SORT ones below, and a
// search that respects case will miss one or the other.
inline constexpr int32_t ACTiVE_SORT_ID_FOR_BOSS = 1;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_TOLLGATE = 2;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_SIGN = 3;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_HERO = 4;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_TOPList = 5;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_AWARD = 6;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_GIFT = 7;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_CHALLENGE = 8;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_EQUIP = 9;
inline constexpr int32_t ACTiVE_SORT_ID_FOR_ADVENTURE = 10;

// Show ids restart at 1, so they overlap the sort ids: 2 is AWARD here but TOLLGATE above.
inline constexpr int32_t ACTiVE_SHOW_ID_FOR_CLIENT = 1;
inline constexpr int32_t ACTiVE_SHOW_ID_FOR_AWARD = 2;
inline constexpr int32_t ACTiVE_SHOW_ID_FOR_IN_OPEN = 3;
inline constexpr int32_t ACTiVE_SHOW_ID_FOR_OUT_OPEN = 4;

inline constexpr int32_t TOLLGATE_WIN_POINT = 800;
inline constexpr int32_t TOLLGATE_PERFECT_POINT = 200;
inline constexpr int32_t TOLLGATE_ACHIVE_POINT = 200;
inline constexpr int32_t WORLD_BOSS_KILLER_SCORE = 1000;

// As a multiplier, 0 cancels whatever it is applied to, so harm would add nothing to a score
// through this rate.
inline constexpr int32_t WORLD_BOSS_HARM_SCORE_RATE = 0;
inline constexpr int32_t WORLD_BOSS_COMBO_RATE = 10;
inline constexpr int32_t WORLD_BOSS_ALL_ALIVE = 50;
inline constexpr int32_t WORLD_BOSS_ROUND_SCORE = 5;
inline constexpr int32_t WORLD_BOSS_STAR_RATE = 8;
inline constexpr int32_t WORLD_BOSS_STAR_RATE_STAR_ADD = 2;

// A third numbering from 1: adventure is 3 here but 10 among the sort ids, so the two cannot be
// exchanged.
inline constexpr int32_t ACTIVE_FUNC_SORT_OCEAN_SONG = 1;
inline constexpr int32_t ACTIVE_FUNC_SORT_LAKE = 2;
inline constexpr int32_t ACTIVE_FUNC_SORT_ADVENTURE = 3;
}  // namespace ActiveDefs

/// Activities opened per player: sorts, statuses, first-purchase rules.
namespace ActivityOpenDef {
inline constexpr int32_t ACTIVITY_OPEN_SORT_GIFT = 1;
inline constexpr int32_t ACTIVITY_OPEN_SORT_VOUCHER_ACHIEVE = 2;
inline constexpr int32_t ACTIVITY_OPEN_SORT_ROOKIE_GIFT5 = 3;

// The stages rise from 0 to 4, so reordering them would change the result of any comparison by
// size.
inline constexpr int32_t ACTIVITY_STATUS_NONE = 0;
inline constexpr int32_t ACTIVITY_STATUS_READY_OPEN = 1;
inline constexpr int32_t ACTIVITY_STATUS_OPEN = 2;
inline constexpr int32_t ACTIVITY_STATUS_PERSIST = 3;
inline constexpr int32_t ACTIVITY_STATUS_CLOSE = 4;

inline constexpr int32_t OLD_DATA_NOT_DEAL = 0;
inline constexpr int32_t OLD_DATA_DEAL = 1;

// A separate two-value flag, not the stages above: closed is 0 here but 4 there, and 1 means open
// here but only ready to open there.
inline constexpr int32_t OPEN_STATUS_CLOSE = 0;
inline constexpr int32_t OPEN_STATUS_OPEN = 1;
inline constexpr int32_t FIRST_VOUCHER_DAY = 14;

inline constexpr int32_t NOT_CHECK_FIRST_VOUCHER = 0;
inline constexpr int32_t CHECK_FIRST_VOUCHER = 1;
// Larger than any real count of days, so as an upper bound it shuts nobody out, and it still fits
// in an int32_t.
inline constexpr int32_t MAX_CLOSE_CREATED_DAY = 99999999;
// Equals 14 * 86400, that is FIRST_VOUCHER_DAY days in seconds; the two are separate literals, so
// a change to one does not carry over to the other.
inline constexpr int32_t FRIST_VOUCHER_HERO_DURATION = 1209600;
}  // namespace ActivityOpenDef

/// Activity sign-in make-up costs.
namespace ActivitySignDefs {
inline constexpr int32_t USE_GOLD_NUM = 20;
inline constexpr int32_t USE_EQUIP_ID = 21010343;
}  // namespace ActivitySignDefs

/// Activity stages: reward states, hero-quality limits by difficulty, reward kinds.
namespace ActivityTollgateDefs {
// PointRankDefs declares the same two names with the same values; code that opens both namespaces
// with using directives would find them ambiguous.
inline constexpr int32_t AWARD_STATUS_NOT = 0;
inline constexpr int32_t AWARD_STATUS_GET = 1;
// The limit rises by one with each difficulty: 3, 4, 5.
inline constexpr int32_t EASY_DIFFICUITY_MAX_HERO_QUALITY = 3;
inline constexpr int32_t NORMAL_DIFFICUITY_MAX_HERO_QUALITY = 4;
inline constexpr int32_t HARD_DIFFICUITY_MAX_HERO_QUALITY = 5;

// The mail kinds and the GET kinds below agree in value, chapter 1 and rank 2, but are declared
// apart, so renumbering one pair leaves the other behind.
inline constexpr int32_t CHAPTER_MAIL_AWARD = 1;
inline constexpr int32_t RANK_MAIL_AWARD = 2;
inline constexpr int32_t GET_CHAPTER_AWARD_TYPE = 1;
inline constexpr int32_t GET_RANK_AWARD_TYPE = 2;

inline constexpr int32_t RANK_AWARD_TYPE_BY_TOP = 1;
inline constexpr int32_t RANK_AWARD_TYPE_BY_RATIO = 2;

// Only the server fills this.
inline constexpr std::nullptr_t ZHENRONG_MAX_HERO_QUALITY = nullptr;
}  // namespace ActivityTollgateDefs

/// Adventure map point kinds and states.
namespace AdventureDefs {
inline constexpr int32_t POINT_TYPE_NORMAL_TOLLGATE = 1;
inline constexpr int32_t POINT_TYPE_ELITE_TOLLGATE = 2;
inline constexpr int32_t POINT_TYPE_SMALL_BOX = 3;
inline constexpr int32_t POINT_TYPE_BIG_BOX = 4;

inline constexpr int32_t POINT_STATUS_DISABLE = 0;
inline constexpr int32_t POINT_STATUS_ENABLE = 1;
inline constexpr int32_t POINT_STATUS_DONE = 2;
}  // namespace AdventureDefs

/// Events: kinds, sub-kinds by colour and equipment slot, timings, shops.
namespace EventDefs {
// 43200 seconds are 12 hours, the same length as the span from EVENT_EXPIRE_BEGIN to
// EVENT_EXPIRE_END.
inline constexpr int32_t EVENT_EXPIRE_CD = 43200;
// Matches the numbers ONE to THREE below, each of which has its own shop id; a higher maximum
// would leave a number without one.
inline constexpr int32_t EVENT_NUM_MAX = 3;

inline constexpr int32_t EVENT_TYPE_CYCLE = 1;
inline constexpr int32_t EVENT_TYPE_RAND = 2;
inline constexpr int32_t EVENT_TYPE_RARE = 3;
inline constexpr int32_t EVENT_TYPE_UNUSUAL = 4;
inline constexpr int32_t EVENT_TYPE_STAR = 5;

inline constexpr int32_t EVENT_SUB_TYPE_HUO = 1;
inline constexpr int32_t EVENT_SUB_TYPE_SHUI = 2;
inline constexpr int32_t EVENT_SUB_TYPE_MU = 3;
inline constexpr int32_t EVENT_SUB_TYPE_GUANG = 4;
inline constexpr int32_t EVENT_SUB_TYPE_AN = 5;
// The equipment slots start at 11, clear of the colours' 1 to 5, so a sub-kind's value alone tells
// which group it belongs to.
inline constexpr int32_t EVENT_SUB_TYPE_WUQI = 11;
inline constexpr int32_t EVENT_SUB_TYPE_YIFU = 12;
inline constexpr int32_t EVENT_SUB_TYPE_XIEZI = 13;
inline constexpr int32_t EVENT_SUB_TYPE_SHIPIN = 14;

inline constexpr int32_t EVENT_RARE_CD = 43200;
inline constexpr int32_t EVENT_RARE_DAY = 14;
inline constexpr int32_t EVENT_UNUSUAL_DAY = 7;

inline constexpr int32_t EVENT_DAY_RARE_WEIGHT = 0;
// Both times are zero-padded to the same width, so comparing them as text also orders them by
// time: "06:00:00" sorts before "18:00:00".
inline constexpr std::string_view EVENT_EXPIRE_BEGIN = "06:00:00";
inline constexpr std::string_view EVENT_EXPIRE_END = "18:00:00";
inline constexpr int32_t EVENT_MAX_STAR = 4;

inline constexpr int32_t EVENT_NORMAL_CHANGE_EQUIP_ID = 21010116;
inline constexpr int32_t EVENT_NUM_ONE = 1;
inline constexpr int32_t EVENT_NUM_TWO = 2;
inline constexpr int32_t EVENT_NUM_THREE = 3;
// The shop ids run in step with the event number: number n has shop 29 + n, so 2 gives 31.
inline constexpr int32_t EVENT_NUM_ONE_SHOP_ID = 30;
inline constexpr int32_t EVENT_NUM_TWO_SHOP_ID = 31;
inline constexpr int32_t EVENT_NUM_THREE_SHOP_ID = 32;

inline constexpr int32_t EVENT_CHALLENGE_TIME_EQUIP_ID = 21010342;
inline constexpr int32_t EVENT_CHALLENGE_TIME = 3;
// One below EVENT_MAX_STAR, which leaves room for a single further star.
inline constexpr int32_t EVENT_NUM_TWO_INIT_STAR = 3;

// Only the server fills this.
inline constexpr std::nullptr_t STAR_EVENT_OPEN_TIME = nullptr;
}  // namespace EventDefs

/// Activity point rankings.
namespace PointRankDefs {
inline constexpr int32_t VALUE_SOURCE_ID_WORLD_BOSS = 1;
// The same split as RANK_AWARD_TYPE_BY_TOP and BY_RATIO, with the same values: 1 for a count, 2
// for a ratio.
inline constexpr int32_t NUM_SORT_ID_NUM = 1;
inline constexpr int32_t NUM_SORT_ID_RATIO = 2;
inline constexpr int32_t POINT_RANKD_SORT_ID_SCORE = 1;
// SCORE and ESAY are both 1, so the value alone cannot tell them apart, and one switch cannot have
// a case for each.
inline constexpr int32_t POINT_RANKD_SORT_ID_ESAY = 1;
inline constexpr int32_t POINT_RANKD_SORT_ID_NORMAL = 2;
inline constexpr int32_t POINT_RANKD_SORT_ID_HARD = 3;

inline constexpr int32_t AWARD_STATUS_NOT = 0;
inline constexpr int32_t AWARD_STATUS_GET = 1;

// Only the server fills this.
inline constexpr std::nullptr_t ZHENRONG_MAX_HERO_QUALITY = nullptr;
}  // namespace PointRankDefs

/// Activity score steps.
namespace ScoreAwardDefs {
// The states rise from unfinished through 1 to already awarded, unlike the two-value AWARD_STATUS
// pairs, where 1 is already GET.
inline constexpr int32_t STATUS_NOI_FINISH = 0;
inline constexpr int32_t STATUS_NOI_AWARD = 1;
inline constexpr int32_t STATUS_HAS_AWARD = 2;
inline constexpr int32_t AWARD_TYPE_NORMAL = 1;
inline constexpr int32_t AWARD_TYPE_PLUS = 2;
}  // namespace ScoreAwardDefs

}  // namespace dravik
