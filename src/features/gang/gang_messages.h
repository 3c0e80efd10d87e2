#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/gang/gang.h"
#include "net/opcodes/social/chat.h"

namespace dravik::PackCharacter {
struct CharacterAppearBase;
}

/// The guilds on the wire: a guild, its members, its list rows, applications and settings, and their messages. An
/// absent optional number counts as 0, and a flag is set only when present and 1.
namespace dravik::PackGang {

/// A guild's prestige in three parts; every window shows their sum.
struct GangPrestige : IPBData {
  RECORD(GangPrestige);
  FIELD(1, Optional<int32_t>, arena_score);
  FIELD(2, Optional<int32_t>, gang_boss_score);
  FIELD(3, Optional<int32_t>, gang_war_score);
};

/// One change of a setting: the change types of `GangDefs`, the value as text, numbers in decimal.
struct GangSetData : IPBData {
  RECORD(GangSetData);
  FIELD(1, Required<uint16_t>, changetype);
  FIELD(2, Required<std::string>, changevalue);
};

/// One open application to the player's own guild.
struct JoinApply : IPBData {
  RECORD(JoinApply);
  FIELD(1, Required<std::string>, unique_key);
  FIELD(2, Optional<std::string>, nick);
  FIELD(3, Optional<uint16_t>, level);
  FIELD(4, Optional<int32_t>, apply_time);
  FIELD(5, Optional<int32_t>, head_id);
  FIELD(6, Optional<uint8_t>, gender);
  FIELD(7, Optional<uint16_t>, arena_level);  ///< A grade missing from the table hides the icon.
  FIELD(8, Optional<int32_t>, head_frame_id);
  FIELD(9, Optional<int32_t>, head_frame_id_time);
  FIELD(10, Optional<int32_t>, head_drawing_pin_id);
  FIELD(11, Optional<int32_t>, head_drawing_pin_id_time);
};

/// One member. Id 2 carries nothing.
struct GangMemberData : IPBData {
  RECORD(GangMemberData);
  FIELD(1, Required<int32_t>, id);  ///< The character's id: member updates find the entry by it.
  FIELD(3, Optional<std::string>, nick);
  FIELD(4, Optional<uint8_t>, gender);
  FIELD(5, Optional<int32_t>, head_id);
  FIELD(6, Optional<int32_t>, gang_id);
  FIELD(7, Optional<uint8_t>, gang_job);  ///< 1 to 4, `GangDefs`' jobs.
  FIELD(8, Optional<int32_t>, quit_time);
  FIELD(9, Optional<int32_t>, logout_time);  ///< Server seconds; shown from 1.
  FIELD(10, Optional<uint8_t>, is_online);
  FIELD(11, Optional<uint64_t>, gcid);
  FIELD(12, Optional<std::string>, unique_key);  ///< Leaving, kicks and jobs name members by it.
  FIELD(13, Optional<uint16_t>, arena_big_level);
  FIELD(14, Optional<uint16_t>, arena_level);  ///< 0, absent or above 10 shows grade 1.
  FIELD(15, Optional<uint16_t>, level);
  FIELD(16, Optional<int32_t>, head_frame_id);
  FIELD(17, Optional<int32_t>, head_frame_id_time);
  FIELD(18, Optional<int32_t>, arena_score);
  FIELD(19, Optional<int32_t>, head_drawing_pin_id);
  FIELD(20, Optional<int32_t>, head_drawing_pin_id_time);
  FIELD(21, Ref<PackCharacter::CharacterAppearBase>, appear);  ///< The head, gender, frame and pin shown.
};

/// A whole guild: the player's own, or another's card.
struct GangData : IPBData {
  RECORD(GangData);
  FIELD(1, Required<int32_t>, id);  ///< Above 0 for a guild.
  FIELD(2, Optional<std::string>, unique_key);
  FIELD(3, Optional<int32_t>, badge_id);          ///< Change type 2.
  FIELD(4, Optional<std::string>, title);         ///< Change type 5.
  FIELD(5, Optional<uint16_t>, arena_big_level);  ///< Change type 4; 0 or absent shows grade 1.
  FIELD(6, Optional<uint8_t>, is_direct_join);    ///< Change type 3: 1 at once, 0 by application.
  FIELD(7, Optional<std::string>, notice);        ///< Change type 1.
  FIELD(8, Optional<int32_t>, jf);
  FIELD(9, Repeated<JoinApply>, arr_join_apply);
  FIELD(10, Optional<uint8_t>, enable_jiren);  ///< 1: the master can be succeeded.
  FIELD(11, Optional<int32_t>, master_cid);
  FIELD(12, Optional<std::string>, master_nick);
  FIELD(13, Optional<uint16_t>, member_count);
  FIELD(14, Optional<uint16_t>, member_max);
  FIELD(15, Repeated<GangMemberData>, arr_member);
  FIELD(16, Optional<uint16_t>, rank);
  FIELD(17, Optional<int32_t>, join_time);
  FIELD(18, Ref<GangPrestige>, prestige);
  FIELD(19, Optional<int32_t>, gang_boos_star);
  FIELD(20, Optional<std::string>, language_id);  ///< Change type 6.
};

/// One guild of the list.
struct GangSimpleData : IPBData {
  RECORD(GangSimpleData);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Optional<std::string>, title);
  FIELD(3, Optional<int32_t>, badge_id);
  FIELD(4, Optional<uint8_t>, is_direct_join);
  FIELD(5, Optional<uint16_t>, arena_big_level);
  FIELD(6, Optional<std::string>, notice);
  FIELD(7, Optional<int32_t>, master_cid);
  FIELD(8, Optional<std::string>, master_nick);
  FIELD(9, Optional<uint16_t>, member_count);
  FIELD(10, Optional<uint16_t>, member_max);
  FIELD(11, Optional<uint8_t>, is_join);  ///< 1: the player has applied to it.
  FIELD(12, Optional<std::string>, created);
  FIELD(13, Optional<std::string>, updated);
  FIELD(14, Optional<int32_t>, jf);
  FIELD(15, Optional<std::string>, master_unique_key);
  FIELD(16, Ref<GangPrestige>, prestige);
  FIELD(17, Optional<int32_t>, gang_boos_star);
  FIELD(18, Optional<std::string>, language_id);
};

/// Type 1 to the guild, 2 to the world channel.
struct C2B_GANG_CMD : IPBData {
  MESSAGE(C2B_GANG_CMD);
  FIELD(1, Required<std::string>, chat_content);
  FIELD(2, Required<uint8_t>, cd_type);
};

struct B2C_GANG_CMD : IPBData {
  MESSAGE(B2C_GANG_CMD);
  FIELD(1, Required<std::string>, chat_content);
  FIELD(2, Required<uint8_t>, cd_type);
};

struct B2C_GANG_CMD_FREE_LEFT : IPBData {
  MESSAGE(B2C_GANG_CMD_FREE_LEFT);
  FIELD(1, Required<int32_t>, free_left);
  FIELD(2, Required<uint8_t>, cd_type);
};

struct C2B_GANG_GET_SELF_GANG_INFO : IPBData {
  MESSAGE(C2B_GANG_GET_SELF_GANG_INFO);
};

/// The player's own guild; an `id` of 0 is none.
struct B2C_GANG_GET_SELF_GANG_INFO : IPBData {
  MESSAGE(B2C_GANG_GET_SELF_GANG_INFO);
  FIELD(1, Required<Ref<GangData>>, gang_info);
  FIELD(2, Optional<int32_t>, gang_cmd_free_left);  ///< Absent never limits; a present 0 refuses.
  FIELD(3, Optional<bool>, has_apply_jiren);
  FIELD(4, Optional<int32_t>, gang_world_free_left);  ///< Absent never limits; a present 0 refuses.
};

struct B2C_GANG_CREATE : IPBData {
  MESSAGE(B2C_GANG_CREATE);
  FIELD(1, Required<int32_t>, gang_id);
};

/// A page of the list (`is_show_all` 0), or a search by name (1, page 0).
struct C2B_GANG_GET_GANG_LIST : IPBData {
  MESSAGE(C2B_GANG_GET_GANG_LIST);
  FIELD(1, Required<uint8_t>, page_id);
  FIELD(2, Required<uint8_t>, is_show_all);
  FIELD(3, Optional<std::string>, title);
  FIELD(4, Optional<std::string>, language_id);
};

struct B2C_GANG_GET_GANG_LIST : IPBData {
  MESSAGE(B2C_GANG_GET_GANG_LIST);
  FIELD(1, Optional<uint8_t>, page_id);
  FIELD(2, Optional<uint16_t>, count);  ///< The guilds listed so far: the card offers no next one at `count` - 1.
  FIELD(3, Optional<uint8_t>, is_show_all);
  FIELD(4, Optional<int32_t>, total_count);
  FIELD(5, Repeated<GangSimpleData>, arr_gang);  ///< Absent: the windows ignore the answer.
};

struct C2B_GANG_ACCEPT_APPLY : IPBData {
  MESSAGE(C2B_GANG_ACCEPT_APPLY);
  FIELD(1, Required<std::string>, applier_unique_key);
};

struct B2C_GANG_ACCEPT_APPLY : IPBData {
  MESSAGE(B2C_GANG_ACCEPT_APPLY);
  FIELD(1, Required<std::string>, applier_unique_key);
  FIELD(2, Required<Ref<GangMemberData>>, member);
  FIELD(3, Required<std::string>, auth_unique_key);
  FIELD(4, Required<std::string>, title);
};

struct C2B_GANG_REFUSE_APPLY : IPBData {
  MESSAGE(C2B_GANG_REFUSE_APPLY);
  FIELD(1, Required<std::string>, applier_unique_key);
};

struct B2C_GANG_REFUSE_APPLY : IPBData {
  MESSAGE(B2C_GANG_REFUSE_APPLY);
  FIELD(1, Required<std::string>, applier_unique_key);
  FIELD(2, Required<std::string>, gang_title);
  FIELD(3, Required<int32_t>, gang_id);
  FIELD(4, Required<std::string>, auth_unique_key);
};

/// The members that changed, each with its `id` and the fields that changed.
struct B2C_GANG_MEMBER_UPDATE_ATTRIB : IPBData {
  MESSAGE(B2C_GANG_MEMBER_UPDATE_ATTRIB);
  FIELD(1, Repeated<GangMemberData>, gang_member);
};

/// The guild's attributes that changed.
struct B2C_GANG_UPDATE_ATTRIB : IPBData {
  MESSAGE(B2C_GANG_UPDATE_ATTRIB);
  FIELD(1, Required<Ref<GangData>>, gang_info);
};

/// Joins at once or applies, as the guild's rule decides.
struct C2B_GANG_JOIN_APPLY : IPBData {
  MESSAGE(C2B_GANG_JOIN_APPLY);
  FIELD(1, Required<int32_t>, gang_id);
};

struct B2C_GANG_JOIN_APPLY : IPBData {
  MESSAGE(B2C_GANG_JOIN_APPLY);
  FIELD(1, Required<int32_t>, gang_id);
  FIELD(2, Required<uint8_t>, is_direct_join);
  FIELD(3, Required<uint8_t>, is_success);
  FIELD(4, Optional<std::string>, unique_key);
  FIELD(5, Ref<GangMemberData>, member);
  FIELD(6, Required<std::string>, title);
  FIELD(7, Optional<uint16_t>, arena_big_level);
};

struct C2B_GANG_MEMBER_LEAVE : IPBData {
  MESSAGE(C2B_GANG_MEMBER_LEAVE);
};

struct B2C_GANG_MEMBER_LEAVE : IPBData {
  MESSAGE(B2C_GANG_MEMBER_LEAVE);
  FIELD(1, Required<std::string>, member_unique_key);
  FIELD(2, Required<std::string>, nick);
};

struct C2B_GANG_DELETE_JOIN_APPLY : IPBData {
  MESSAGE(C2B_GANG_DELETE_JOIN_APPLY);
  FIELD(1, Required<int32_t>, gang_id);
};

struct B2C_GANG_DELETE_JOIN_APPLY : IPBData {
  MESSAGE(B2C_GANG_DELETE_JOIN_APPLY);
  FIELD(1, Required<int32_t>, gang_id);
  FIELD(2, Required<std::string>, applier_unique_key);
  FIELD(3, Required<uint8_t>, is_direct_join);
};

/// Job 4 hands the mastership over.
struct C2B_GANG_APPOINT_JOB : IPBData {
  MESSAGE(C2B_GANG_APPOINT_JOB);
  FIELD(1, Required<int32_t>, gang_job);
  FIELD(2, Required<std::string>, member_unique_key);
};

struct B2C_GANG_APPOINT_JOB : IPBData {
  MESSAGE(B2C_GANG_APPOINT_JOB);
  FIELD(1, Required<int32_t>, gang_job);
  FIELD(2, Required<std::string>, member_unique_key);
  FIELD(3, Optional<std::string>, oldleader_nick);
  FIELD(4, Required<uint8_t>, is_up);
};

struct C2B_GANG_MODIFY_DATA : IPBData {
  MESSAGE(C2B_GANG_MODIFY_DATA);
  FIELD(1, Required<uint16_t>, changetype);
  FIELD(2, Required<std::string>, changevalue);
};

struct B2C_GANG_MODIFY_DATA : IPBData {
  MESSAGE(B2C_GANG_MODIFY_DATA);
  FIELD(1, Required<uint16_t>, changetype);
  FIELD(2, Required<std::string>, changevalue);
};

/// `unique_key` goes with the request: the viewed player's, the master's of a recommendation, or empty.
struct C2B_GANG_SIMPLE_INFO : IPBData {
  MESSAGE(C2B_GANG_SIMPLE_INFO);
  FIELD(1, Required<int32_t>, gang_id);
  FIELD(2, Optional<std::string>, unique_key);
};

struct B2C_GANG_SIMPLE_INFO : IPBData {
  MESSAGE(B2C_GANG_SIMPLE_INFO);
  FIELD(1, Ref<GangData>, gang);
};

struct C2B_GANG_KICKOUT_MEMBER : IPBData {
  MESSAGE(C2B_GANG_KICKOUT_MEMBER);
  FIELD(1, Required<std::string>, member_unique_key);
};

/// Id 2 carries nothing.
struct B2C_GANG_KICKOUT_MEMBER : IPBData {
  MESSAGE(B2C_GANG_KICKOUT_MEMBER);
  FIELD(1, Required<std::string>, leader_unique_key);
  FIELD(3, Required<std::string>, member_unique_key);
  FIELD(4, Required<std::string>, leader_nick);
  FIELD(5, Required<std::string>, title);
};

struct C2B_GANG_JIREN_APPLY : IPBData {
  MESSAGE(C2B_GANG_JIREN_APPLY);
};

struct B2C_GANG_JIREN_APPLY : IPBData {
  MESSAGE(B2C_GANG_JIREN_APPLY);
  FIELD(1, Required<std::string>, oldleader_nick);
  FIELD(2, Required<std::string>, auth_unique_key);
  FIELD(3, Required<int32_t>, expire_time);  ///< Server seconds at which the succession falls due.
};

struct C2B_GANG_APPLY_DENY_ALL : IPBData {
  MESSAGE(C2B_GANG_APPLY_DENY_ALL);
};

struct B2C_GANG_APPLY_DENY_ALL : IPBData {
  MESSAGE(B2C_GANG_APPLY_DENY_ALL);
  FIELD(1, Required<std::string>, auth_unique_key);
};

struct C2B_GANG_QUICK_JOIN : IPBData {
  MESSAGE(C2B_GANG_QUICK_JOIN);
  FIELD(1, Optional<std::string>, language_id);
};

struct B2C_GANG_QUICK_JOIN : IPBData {
  MESSAGE(B2C_GANG_QUICK_JOIN);
  FIELD(1, Required<int32_t>, gang_id);
};

/// A guild to recommend to a player without one, and when to show it.
struct B2C_GET_JOIN_GANG_SHOW : IPBData {
  MESSAGE(B2C_GET_JOIN_GANG_SHOW);
  FIELD(1, Required<int32_t>, show_join_time);  ///< Server seconds; no popup before.
  FIELD(2, Optional<int32_t>, gang_id);         ///< A popup only above 0.
  FIELD(3, Optional<int32_t>, badge_id);
  FIELD(4, Optional<std::string>, title);
  FIELD(5, Optional<std::string>, master_unique_key);
  FIELD(6, Required<int32_t>, time_interval);  ///< Seconds between popups; below 1 means 36 hours.
  FIELD(7, Optional<std::string>, language_id);
};

struct C2B_GANG_SET_DATA : IPBData {
  MESSAGE(C2B_GANG_SET_DATA);
  FIELD(1, Repeated<GangSetData>, set_list);  ///< In the order the window adds them.
};

struct B2C_GANG_SET_DATA : IPBData {
  MESSAGE(B2C_GANG_SET_DATA);
};

struct C2M_GANG_CREATE : IPBData {
  MESSAGE(C2M_GANG_CREATE);
  FIELD(1, Required<std::string>, title);
  FIELD(2, Required<int32_t>, badge_id);
  FIELD(3, Required<uint8_t>, is_direct_join);
  FIELD(4, Optional<uint16_t>, arena_big_level);  ///< Always sent; grade 1 as 0.
  FIELD(5, Optional<std::string>, language_id);
};

struct C2M_GET_JOIN_GANG_SHOW : IPBData {
  MESSAGE(C2M_GET_JOIN_GANG_SHOW);
  FIELD(1, Optional<std::string>, language_id);
};

}  // namespace dravik::PackGang

// The field tables of these records are built once, in gang_messages.cpp.
// clang-format off
#define DRAVIK_GANG_MESSAGES_RECORDS(R)               \
  R(dravik::PackGang::GangPrestige)                   \
  R(dravik::PackGang::GangSetData)                    \
  R(dravik::PackGang::JoinApply)                      \
  R(dravik::PackGang::GangMemberData)                 \
  R(dravik::PackGang::GangData)                       \
  R(dravik::PackGang::GangSimpleData)                 \
  R(dravik::PackGang::C2B_GANG_CMD)                   \
  R(dravik::PackGang::B2C_GANG_CMD)                   \
  R(dravik::PackGang::B2C_GANG_CMD_FREE_LEFT)         \
  R(dravik::PackGang::C2B_GANG_GET_SELF_GANG_INFO)    \
  R(dravik::PackGang::B2C_GANG_GET_SELF_GANG_INFO)    \
  R(dravik::PackGang::B2C_GANG_CREATE)                \
  R(dravik::PackGang::C2B_GANG_GET_GANG_LIST)         \
  R(dravik::PackGang::B2C_GANG_GET_GANG_LIST)         \
  R(dravik::PackGang::C2B_GANG_ACCEPT_APPLY)          \
  R(dravik::PackGang::B2C_GANG_ACCEPT_APPLY)          \
  R(dravik::PackGang::C2B_GANG_REFUSE_APPLY)          \
  R(dravik::PackGang::B2C_GANG_REFUSE_APPLY)          \
  R(dravik::PackGang::B2C_GANG_MEMBER_UPDATE_ATTRIB)  \
  R(dravik::PackGang::B2C_GANG_UPDATE_ATTRIB)         \
  R(dravik::PackGang::C2B_GANG_JOIN_APPLY)            \
  R(dravik::PackGang::B2C_GANG_JOIN_APPLY)            \
  R(dravik::PackGang::C2B_GANG_MEMBER_LEAVE)          \
  R(dravik::PackGang::B2C_GANG_MEMBER_LEAVE)          \
  R(dravik::PackGang::C2B_GANG_DELETE_JOIN_APPLY)     \
  R(dravik::PackGang::B2C_GANG_DELETE_JOIN_APPLY)     \
  R(dravik::PackGang::C2B_GANG_APPOINT_JOB)           \
  R(dravik::PackGang::B2C_GANG_APPOINT_JOB)           \
  R(dravik::PackGang::C2B_GANG_MODIFY_DATA)           \
  R(dravik::PackGang::B2C_GANG_MODIFY_DATA)           \
  R(dravik::PackGang::C2B_GANG_SIMPLE_INFO)           \
  R(dravik::PackGang::B2C_GANG_SIMPLE_INFO)           \
  R(dravik::PackGang::C2B_GANG_KICKOUT_MEMBER)        \
  R(dravik::PackGang::B2C_GANG_KICKOUT_MEMBER)        \
  R(dravik::PackGang::C2B_GANG_JIREN_APPLY)           \
  R(dravik::PackGang::B2C_GANG_JIREN_APPLY)           \
  R(dravik::PackGang::C2B_GANG_APPLY_DENY_ALL)        \
  R(dravik::PackGang::B2C_GANG_APPLY_DENY_ALL)        \
  R(dravik::PackGang::C2B_GANG_QUICK_JOIN)            \
  R(dravik::PackGang::B2C_GANG_QUICK_JOIN)            \
  R(dravik::PackGang::B2C_GET_JOIN_GANG_SHOW)         \
  R(dravik::PackGang::C2B_GANG_SET_DATA)              \
  R(dravik::PackGang::B2C_GANG_SET_DATA)              \
  R(dravik::PackGang::C2M_GANG_CREATE)                \
  R(dravik::PackGang::C2M_GET_JOIN_GANG_SHOW)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_GANG_MESSAGES_RECORDS);
