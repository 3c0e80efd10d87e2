/*
 * Fixes the integer codes, limits and durations that chat, notice, push, friend-invite and
 * mail-reward code refers to by name. Nothing here runs: the values are compile-time constants,
 * split into one namespace per topic so that equal names can carry different numbers, as
 * CHAT_TYPE_WORLD does in ChatDefs and NoticeDefs. The codes are plain int32_t rather than enums,
 * so the compiler accepts a value from the wrong group without complaint. Being inline, each
 * constant is one object across the program, however many sources include the header.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Chat channels, intervals, limits and ban operations.
namespace ChatDefs {
inline constexpr int32_t CHAT_RECORD_MAX_NUM = 10;
inline constexpr int32_t ROLE_SYS_BACKEND_GM_GCID = 1;
// The text form of ROLE_SYS_BACKEND_GM_GCID. The view points at a string literal, so it stays
// valid for the whole run.
inline constexpr std::string_view ROLE_SYS_BACKEND_GM_UK = "1";
// Negative, so it cannot be mistaken for the codes 1 and 2 that follow.
inline constexpr int32_t NEED_CENTER_RETURN = -1;
inline constexpr int32_t B2CENTER_GET_GCID = 1;
inline constexpr int32_t B2CENTER_GET_UNIKEY = 2;

// The codes come in pairs: 2 reverses 1 and 4 reverses 3, so a ban and a talk ban are lifted by
// separate operations.
inline constexpr int32_t BAN_OPERATION_BAN = 1;
inline constexpr int32_t BAN_OPERATION_UNBAN = 2;
inline constexpr int32_t BAN_OPERATION_FORBID_TALK = 3;
inline constexpr int32_t BAN_OPERATION_UNFORBID_TALK = 4;

inline constexpr int32_t CHAT_GANG_INTERVAL = 2;
inline constexpr int32_t CHAT_WORLD_INTERVAL = 5;
inline constexpr int32_t CHAT_FORBID_INTERVAL = 3600;

inline constexpr int32_t CHAT_TYPE_WORLD = 1;
inline constexpr int32_t CHAT_TYPE_GANG = 2;
inline constexpr int32_t CHAT_TYPE_SECRET = 3;
// Seconds, going by the name: 7200 is two hours, twice the 3600 of CHAT_FORBID_INTERVAL.
inline constexpr int32_t GAME_IN_FORBID_TALK_SEC_PER = 7200;

// The constant does not say whether it counts bytes or characters, and in UTF-8 the two differ:
// 1024 bytes hold only 341 three-byte characters.
inline constexpr int32_t CHAT_MAX_LENGTH = 1024;
inline constexpr int32_t SECRET_CHATLV = 30;

inline constexpr int32_t CHAT_LANGID_TYPE_CLIENT = 1;
inline constexpr int32_t CHAT_LANGID_TYPE_ERROR = 2;
inline constexpr int32_t CHAT_LANGID_TYPE_GANG_BOSS_TOPLIST = 3;
inline constexpr int32_t CHAT_LANGID_TYPE_GANG_WAR_TOPLIST = 4;

inline constexpr int32_t SYSTEM_CHAT_KEEP_DURATION = 86400;

// Only the server fills this.
inline constexpr std::nullptr_t chat_type2_interval = nullptr;
}  // namespace ChatDefs

/// Where a voice message is recorded.
namespace VoiceRecordType {
inline constexpr int32_t VOICE_RECORD_CHAT = 1;
// World is 2 and gang is 3 here, one above their CHAT_TYPE_* values in ChatDefs, so a channel type
// cannot be passed as a record place.
inline constexpr int32_t VOICE_RECORD_CHANNEL_BUTTON_WORLD = 2;
inline constexpr int32_t VOICE_RECORD_CHANNEL_BUTTON_GANG = 3;
}  // namespace VoiceRecordType

/// Notice and broadcast sorts.
namespace NoticeDefs {
inline constexpr int32_t NOTICE_SORT_ID_COMMON = 1;
inline constexpr int32_t NOTICE_SORT_ID_ACTIVE = 2;
// The ids jump from 2 to 50, so they do not suit a densely packed array index.
inline constexpr int32_t NOTICE_SORT_ID_GANG = 50;
inline constexpr int32_t QUEUE_SORT_ID_ARENA_LEVEL = 1;

// An inclusive lower bound that equals CHAT_TYPE_WORLD, so a switch cannot list both as cases.
// Testing for at least 100 separates these types from the 1 to 3 of ChatDefs.
inline constexpr int32_t CHAT_TYPE_BEGIN = 100;
inline constexpr int32_t CHAT_TYPE_WORLD = 100;
inline constexpr int32_t CHAT_TYPE_GANG = 101;
}  // namespace NoticeDefs

/// Push-notification sorts.
namespace PushDefs {
// Numbering starts at 1, so a zero-initialised sort matches none of these.
inline constexpr int32_t PUSH_SORT_ID_FOR_VIT = 1;
inline constexpr int32_t PUSH_SORT_ID_FOR_WORLD_BOSS = 2;
inline constexpr int32_t PUSH_SORT_ID_FOR_ARENA = 3;
inline constexpr int32_t PUSH_SORT_ID_FOR_INDUSTRIAL = 4;
inline constexpr int32_t PUSH_SORT_ID_FOR_BUILDING = 5;
inline constexpr int32_t PUSH_SORT_ID_FOR_SILVER = 6;
inline constexpr int32_t PUSH_SORT_ID_FOR_IRON = 7;
inline constexpr int32_t PUSH_SORT_ID_FOR_NEW_NOTICE = 8;
}  // namespace PushDefs

/// Friend invitations.
namespace FriendDefs {
inline constexpr int32_t WINDOW_CD_FOR_FRIEND_INVITE = 2592000;
inline constexpr int32_t SEND_FRIEND_INVITE = 1;
inline constexpr int32_t SEND_FRIEND_INVITE_AWARD = 2;
inline constexpr int32_t GET_FRIEND_INVITE_INFO = 3;

// The level limits here are 3, 7 and 10, so a level that reaches 10 also reaches the other two.
inline constexpr int32_t ALLOW_FRIEND_INVITE_LEVEL = 7;
inline constexpr int32_t INVITE_FRIEND_SUCCESS_LEVEL = 10;
inline constexpr int32_t BEINVITE_FRIEND_LEVEL = 3;
inline constexpr int32_t SOCIAL_WINDOW_AFTER_LOGIN = 5;
inline constexpr int32_t SOCIAL_WINDOW_EVERY_CYCLE = 14;
}  // namespace FriendDefs

/// Mail rewards: sorts, expiry, states and the modules that send them.
namespace RewardDefs {
// Zero stands for ALL, so a sort left zero-initialised reads as every sort rather than as none.
inline constexpr int32_t REWARD_SORT_ID_ALL = 0;
inline constexpr int32_t REWARD_SORT_ID_COMMON = 1;
inline constexpr int32_t REWARD_SORT_ID_NOTICE = 2;
inline constexpr int32_t REWARD_SORT_ID_OTHER = 3;

// Equal to 30 × 86400. Multiplying it by 1000 in int32_t overflows, since 2592000000 is above
// 2147483647; widen to 64 bits first.
inline constexpr int32_t REWARD_EXPIRE_TIME = 2592000;
inline constexpr int32_t REWARD_COUNT_MAX = 20;

// A zero-initialised status reads as not fetched. The states are exclusive values and not bit
// flags: 3 is DEL, not 1 and 2 combined.
inline constexpr int32_t REWARD_STATUS_NO_FETCH = 0;
inline constexpr int32_t REWARD_STATUS_ALREADY_FETCH = 1;
inline constexpr int32_t REWARD_STATUS_DISABLE_FETCH = 2;
inline constexpr int32_t REWARD_STATUS_DEL = 3;

// The module ids run from 1 to 38 without a gap but are not grouped by feature. World boss, for
// instance, has 10, 11, 34 and 35, so a range test cannot pick out one feature.
inline constexpr int32_t REWARD_FROM_MODULE_ID_GMT = 1;
inline constexpr int32_t REWARD_FROM_MODULE_ID_ARENA_DAILY = 2;
inline constexpr int32_t REWARD_FROM_MODULE_ID_ARENA_SAIJI = 3;
inline constexpr int32_t REWARD_FROM_MODULE_ID_GM = 4;
inline constexpr int32_t REWARD_FROM_MODULE_ID_GANG_CMD = 5;
inline constexpr int32_t REWARD_FROM_MODULE_ID_GANG_BOSS_WIN = 6;
inline constexpr int32_t REWARD_FROM_MODULE_ID_GANG_BOSS_FAIL = 7;
inline constexpr int32_t REWARD_FROM_MODULE_ID_GANG_BOSS_JOIN = 8;
inline constexpr int32_t REWARD_FROM_MODULE_ID_VOUCHER_REWARD = 9;
inline constexpr int32_t REWARD_FROM_MODULE_ID_WORLD_BOSS = 10;
inline constexpr int32_t REWARD_FROM_MODULE_ID_WORLD_BOSS_JOIN = 11;
inline constexpr int32_t REWARD_FROM_MODULE_ID_COLLECT_PICTURE = 12;
inline constexpr int32_t REWARD_FROM_MODULE_ID_PIECE_TO_FRUIT = 13;
inline constexpr int32_t REWARD_FROM_MODULE_ID_LANTU = 14;
inline constexpr int32_t REWARD_FROM_MODULE_ID_POINT_RANK = 15;
inline constexpr int32_t REWARD_FROM_MODULE_ID_SCORE_AWARD = 16;
inline constexpr int32_t REWARD_FROM_MODULE_ID_BIND_AWARD = 17;
inline constexpr int32_t REWARD_FROM_MODULE_ID_TOLLGATE_CHAPTER_AWARD = 18;
inline constexpr int32_t REWARD_FROM_MODULE_ID_TOLLGATE_RANK_AWARD = 19;
inline constexpr int32_t REWARD_FROM_MODULE_ID_CHAMPION_SHIP = 20;
inline constexpr int32_t REWARD_FROM_MODULE_ID_CHAMPION_SHIP_WIN_TIME_BU = 21;
inline constexpr int32_t REWARD_FROM_MODULE_ID_CHAMPION_SHIP_PLAYER_NOT_ENOUGH = 22;
inline constexpr int32_t REWARD_FROM_MODULE_ID_QUESTION = 23;
// For the suffix _a_b the six ids follow 24 + (a - 1) + 3 × (b - 1); _2_2 gives 24 + 1 + 3 = 28.
inline constexpr int32_t REWARD_FROM_MODULE_ID_POINT_RANK_1_1 = 24;
inline constexpr int32_t REWARD_FROM_MODULE_ID_POINT_RANK_2_1 = 25;
inline constexpr int32_t REWARD_FROM_MODULE_ID_POINT_RANK_3_1 = 26;
inline constexpr int32_t REWARD_FROM_MODULE_ID_POINT_RANK_1_2 = 27;
inline constexpr int32_t REWARD_FROM_MODULE_ID_POINT_RANK_2_2 = 28;
inline constexpr int32_t REWARD_FROM_MODULE_ID_POINT_RANK_3_2 = 29;
inline constexpr int32_t REWARD_FROM_MODULE_ID_ISLAND_EXPLORE = 30;
inline constexpr int32_t REWARD_FROM_MODULE_ID_ADVENTURE = 31;
inline constexpr int32_t REWARD_FROM_MODULE_ID_ISLAND_EXPLORE_LEFT_AWARD = 32;
inline constexpr int32_t REWARD_FROM_MODULE_ID_LANTU_SEPARATE = 33;
inline constexpr int32_t REWARD_FROM_MODULE_ID_WORLD_BOSS_KILLER = 34;
inline constexpr int32_t REWARD_FROM_MODULE_ID_WORLD_BOSS_ACTIVE_KILLER = 35;
inline constexpr int32_t REWARD_FROM_MODULE_ID_GANG_WAR_POINT_BOX = 36;
inline constexpr int32_t REWARD_FROM_MODULE_ID_GANG_WAR_TOP_RANK = 37;
inline constexpr int32_t REWARD_FROM_MODULE_ID_GANG_WAR_QUIT = 38;

inline constexpr int32_t REWARD_NOTICE_STATUS_VALID = 1;
inline constexpr int32_t REWARD_OP_TYPE_LIST = 1;
inline constexpr int32_t REWARD_OP_TYPE_KEY_AWARD = 2;
inline constexpr int32_t REWARD_OP_TYPE_KEY_DEL = 3;
inline constexpr int32_t REWARD_OP_TYPE_SHOW_REWARD = 4;

// Equal to 15 × 86400, half of REWARD_EXPIRE_TIME.
inline constexpr int32_t GANG_WAR_TOP_RANK_VALID_DURATION = 1296000;

// Only the server fills these.
inline constexpr std::nullptr_t reward_from_module_name = nullptr;
// The type is std::nullptr_t, not a pointer to a table, so indexing it does not compile and
// comparing it with nullptr is constantly true.
inline constexpr std::nullptr_t reward_from_module_intro = nullptr;
inline constexpr std::nullptr_t reward_from_module_share = nullptr;
inline constexpr std::nullptr_t need_cheek_addition_module_ids = nullptr;
}  // namespace RewardDefs

}  // namespace dravik
