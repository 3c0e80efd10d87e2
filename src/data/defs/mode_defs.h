#pragma once

#include "base/base.h"

namespace dravik {

/// Stage kinds, stage parents, reward and lock states.
namespace TollgateDefs {
inline constexpr int32_t SORT_ID_COMMON = 1;
inline constexpr int32_t SORT_ID_REWARD = 2;
inline constexpr int32_t SORT_ID_PVP = 3;
inline constexpr int32_t SORT_ID_BOSS = 4;

inline constexpr int32_t PARENT_SORT_ID_LINE = 1;
inline constexpr int32_t PARENT_SORT_ID_EVENT = 2;
inline constexpr int32_t PARENT_SORT_ID_DIFFICULT = 3;
inline constexpr int32_t PARENT_SORT_ID_BABEL = 4;
inline constexpr int32_t PARENT_SORT_ID_ACTIVE = 5;
inline constexpr int32_t PARENT_SORT_ID_ACTIVITY_TOLLGATE = 6;
inline constexpr int32_t PARENT_SORT_ID_ADVENTURE = 7;

inline constexpr int32_t MAX_TIMES = 5;
inline constexpr int32_t AWARD_STATUS_NOT = 0;
inline constexpr int32_t AWARD_STATUS_GET = 1;

inline constexpr int32_t STATUS_LOCK = 1;
inline constexpr int32_t STATUS_UNLOCK = 2;
inline constexpr int32_t STATUS_PASS = 3;

/// The chapters up to this one pay their stars' rewards in the old coin.
inline constexpr int32_t LAST_OLD_COIN_CHAPTER = 10106;

// Only the server fills this.
inline constexpr std::nullptr_t first_heros = nullptr;
}  // namespace TollgateDefs

/// Kinds of stage achievements.
namespace AchieveDefs {
inline constexpr int32_t TOLLGATE_ACHIEVE_SORT_ID_ROUND_NUM = 1;
inline constexpr int32_t TOLLGATE_ACHIEVE_SORT_ID_DEAD_HERO = 2;
inline constexpr int32_t TOLLGATE_ACHIEVE_SORT_ID_HERO_CONDITION = 3;
inline constexpr int32_t TOLLGATE_ACHIEVE_SORT_ID_HERO_CONDITION_NOT = 4;
inline constexpr int32_t TOLLGATE_ACHIEVE_SORT_ID_KILL_ONE_ROUND = 5;
inline constexpr int32_t TOLLGATE_ACHIEVE_SORT_ID_HERO_USE = 6;
}  // namespace AchieveDefs

/// Arena.
namespace ArenaDefs {
inline constexpr int32_t CHALLENGE_JJ_WIN_TIMES = 3;
inline constexpr int32_t CHALLENGE_TIMES = 5;
inline constexpr int32_t INIT_SCORE = 0;
inline constexpr int32_t GUOQI_TIME = 259200;

inline constexpr int32_t CHECK_GUOQI_INTERVAL = 21600;
inline constexpr int32_t RANDOM_FC_TIME_SAFE_TIME_LONG = 3600;
inline constexpr int32_t ALL_ROBOT_SCORE = 100;

// Only the server fills this.
inline constexpr std::nullptr_t tmp_logs = nullptr;
}  // namespace ArenaDefs

/// Championship.
namespace ChampionShipDefs {
inline constexpr int32_t OPEN_MIN_PLAYER_NUM = 30;
inline constexpr int32_t TOPLIST_NUM = 30;
inline constexpr int32_t ROUND_NUM = 30;
inline constexpr int32_t OVER_5_ATTACKED_WEIGHT = 50;

inline constexpr int32_t ONE_DAY_ATTACKED_TIMES = 5;

// Only the server fills these.
inline constexpr std::nullptr_t tmp_logs = nullptr;
inline constexpr std::nullptr_t baomin_time = nullptr;
inline constexpr std::nullptr_t start_time = nullptr;
inline constexpr std::nullptr_t end_time = nullptr;
inline constexpr std::nullptr_t defence_jiesuan = nullptr;
}  // namespace ChampionShipDefs

/// Tower.
namespace BabelDefs {
inline constexpr int32_t UPDATE_TIME = 5;
inline constexpr int32_t RESTORE_TYPE_ALL_HP = 1;
inline constexpr int32_t RESTORE_TYPE_SOME_HP = 2;
inline constexpr int32_t RESTORE_TYPE_RELIVE = 3;

inline constexpr int32_t RESTORE_EMPTY_SILVER = 1000;

// Only the server fills these.
inline constexpr std::nullptr_t RATE_TOTAL = nullptr;
inline constexpr std::nullptr_t RATE_CONFIG = nullptr;
}  // namespace BabelDefs

/// World boss: grades and timings.
namespace WorldBossDefs {
inline constexpr int32_t EVALUATE_SS = 5;
inline constexpr int32_t EVALUATE_S = 4;
inline constexpr int32_t EVALUATE_A = 3;
inline constexpr int32_t EVALUATE_B = 2;

inline constexpr int32_t EVALUATE_C = 1;
inline constexpr int32_t BAOJI_HP_HARM = 10000;
inline constexpr int32_t UPSTAR_KILL_TIMES = 7;
inline constexpr int32_t TOPLIST_NUM = 10;

inline constexpr int32_t READY_TIME = 10;
inline constexpr int32_t ONE_BATTLE_LONG = 1200;
inline constexpr int32_t ROUND = 20;

// Only the server fills these.
inline constexpr std::nullptr_t Evaluate = nullptr;
inline constexpr std::nullptr_t UP_OR_DOWN_STAR = nullptr;
}  // namespace WorldBossDefs

/// Leaderboards: sort ids, states and claim kinds.
namespace ToplistDefs {
inline constexpr int32_t TOPLIST_SORT_ID_TOLLGATE = 201;
inline constexpr int32_t TOPLIST_SORT_ID_ARENA = 202;
inline constexpr int32_t TOPLIST_SORT_ID_BABEL = 203;
inline constexpr int32_t TOPLIST_SORT_ID_HUO = 204;
inline constexpr int32_t TOPLIST_SORT_ID_SHUI = 205;
inline constexpr int32_t TOPLIST_SORT_ID_MU = 206;
inline constexpr int32_t TOPLIST_SORT_ID_GUANG = 207;
inline constexpr int32_t TOPLIST_SORT_ID_AN = 208;
inline constexpr int32_t TOPLIST_SORT_ID_GANG = 209;

inline constexpr int32_t TOPLIST_STATUS_NONE = 0;
inline constexpr int32_t TOPLIST_STATUS_CAN_AWARD = 1;
inline constexpr int32_t TOPLIST_STATUS_HAS_AWARD = 2;

inline constexpr int32_t TOPLIST_AWARD_GET_ONE = 0;
inline constexpr int32_t TOPLIST_AWARD_GET_ALL = 1;

/// How many places each leaderboard has, by sort id.
const OrderedMap<int32_t, int32_t>& toplist_num_conf();

// Only the server fills this.
inline constexpr std::nullptr_t toplist_gen_time_list = nullptr;
}  // namespace ToplistDefs

}  // namespace dravik
