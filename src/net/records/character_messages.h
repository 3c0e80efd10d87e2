/*
 * Defines the messages that bring an account from its character list to an online character, and
 * those that later change its nick, gender, level, head, head frame and head pin. A `gcid` from
 * the list goes into `C2B_CHARACTER_CHARACTER_LOGIN`; the character itself comes later, whole in
 * `M2C_CHARACTER_GET_CHARACTER_BASE` and then as changes in `M2C_CHARACTER_UPDATE_ATTRIB`. The
 * messages embed the plain records of character.h. Each message also needs its entry in
 * `DRAVIK_CHARACTER_MESSAGES_RECORDS`, from which its field table is both declared and built.
 */
#pragma once

#include "base/records/record_tables.h"
#include "net/opcodes/character.h"
#include "net/records/character.h"

/// Listing, creating and logging in the account's character, and changing how it looks.
namespace dravik::PackCharacter {

// Has no fields, so the message itself names no player; the server has to know the player by other
// means.
struct C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID : IPBData {
  MESSAGE(C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID);
};

// A ban takes both ban fields: `ban_type` 1 with an absent `ban_expire`, which counts as 0, is no
// ban.
struct B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID : IPBData {
  MESSAGE(B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID);
  // The first argument of `FIELD` is the field's id, on which both ends must agree, so a new field
  // needs an unused number and the present ones must stay.
  FIELD(1, Repeated<CharacteBase>, arr_character);
  FIELD(2, Required<uint64_t>, online_gcid);
  FIELD(3, Optional<bool>, is_test_server);  ///< Absent = false.
  /// Absent = 0; 1 with a positive `ban_expire` = the account is banned.
  FIELD(4, Optional<int32_t>, ban_type);
  /// Absent = 0; server clock in seconds at which the ban ends.
  FIELD(5, Optional<int32_t>, ban_expire);
};

struct C2B_CHARACTER_CREATE_NEW_CHARACTER : IPBData {
  MESSAGE(C2B_CHARACTER_CREATE_NEW_CHARACTER);
  FIELD(1, Required<std::string>, nick);
};

struct B2C_CHARACTER_CREATE_NEW_CHARACTER : IPBData {
  MESSAGE(B2C_CHARACTER_CREATE_NEW_CHARACTER);
  /// Below 1 = created; otherwise an error id shown to the player.
  FIELD(1, Required<int32_t>, error_id);
  // Not wrapped in `Required`, unlike `ch` in `M2C_CHARACTER_GET_CHARACTER_BASE`, so a reply may
  // come without it: look at `error_id` first, and test this for null before use.
  FIELD(2, Ref<CharacteBase>, character);
};

struct C2B_CHARACTER_CHARACTER_LOGIN : IPBData {
  MESSAGE(C2B_CHARACTER_CHARACTER_LOGIN);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Optional<bool>, param1);  ///< True when the login is a reconnection inside a fight.
};

// Brings no character data. Even after a good answer the character is not online until
// `M2C_CHARACTER_GET_CHARACTER_BASE` arrives.
struct B2C_CHARACTER_CHARACTER_LOGIN : IPBData {
  MESSAGE(B2C_CHARACTER_CHARACTER_LOGIN);
  FIELD(1, Required<int32_t>, error_id);
};

// The small `k` at the end belongs to the name, which `MESSAGE` and the record list repeat; a new
// spelling must reach them all.
struct C2B_CHARACTER_GET_RANDOM_NICk : IPBData {
  MESSAGE(C2B_CHARACTER_GET_RANDOM_NICk);
  FIELD(1, Required<std::string>, lang);
};

struct B2C_CHARACTER_GET_RANDOM_NICk : IPBData {
  MESSAGE(B2C_CHARACTER_GET_RANDOM_NICk);
  FIELD(1, Required<std::string>, random_nick);
};

/// The client sends this opcode with the JSON payload "{}" instead.
struct C2M_CHARACTERS_GET_LOGINED_DATA : IPBData {
  MESSAGE(C2M_CHARACTERS_GET_LOGINED_DATA);
};

struct C2M_CHARACTERS_GET_OVERDAY_DATA : IPBData {
  MESSAGE(C2M_CHARACTERS_GET_OVERDAY_DATA);
};

/// The whole character; with it the character is online.
struct M2C_CHARACTER_GET_CHARACTER_BASE : IPBData {
  MESSAGE(M2C_CHARACTER_GET_CHARACTER_BASE);
  // Every field of `Character` except `gcid` is optional, which lets the same record carry a whole
  // character here and a partial one in the update below.
  FIELD(1, Required<Ref<Character>>, ch);
};

/// Pushed with only the fields that changed.
struct M2C_CHARACTER_UPDATE_ATTRIB : IPBData {
  MESSAGE(M2C_CHARACTER_UPDATE_ATTRIB);
  // An absent field means unchanged, not zero, so merge this into the character already held
  // instead of replacing it. With only `gcid` and `gold` = 500 present, the gold becomes 500 and
  // the level stays as it was.
  FIELD(1, Required<Ref<Character>>, ch);
};

struct C2M_CHARACTERS_UPGRADE : IPBData {
  MESSAGE(C2M_CHARACTERS_UPGRADE);
  FIELD(1, Required<int32_t>, level);
};

struct M2C_CHARACTERS_UPGRADE : IPBData {
  MESSAGE(M2C_CHARACTERS_UPGRADE);
  FIELD(1, Required<int32_t>, level);
};

// Both fields are required, so a change of nick alone still has to send the current gender. To
// change only the gender there is `C2M_CHARACTER_GENDER_SET`.
struct C2M_CHARACTER_RENAME : IPBData {
  MESSAGE(C2M_CHARACTER_RENAME);
  FIELD(1, Required<std::string>, nick);
  FIELD(2, Required<int32_t>, gender);  ///< 1 male, 2 female.
};

// Carries both values, so the receiver need not remember what it asked for.
struct M2C_CHARACTER_RENAME : IPBData {
  MESSAGE(M2C_CHARACTER_RENAME);
  FIELD(1, Required<std::string>, nick);
  FIELD(2, Required<int32_t>, gender);  ///< 1 male, 2 female.
};

struct C2M_CHARACTER_GENDER_SET : IPBData {
  MESSAGE(C2M_CHARACTER_GENDER_SET);
  FIELD(1, Required<int32_t>, gender);  ///< 1 male, 2 female.
};

struct M2C_CHARACTER_GENDER_SET : IPBData {
  MESSAGE(M2C_CHARACTER_GENDER_SET);
  FIELD(1, Required<int32_t>, gender);  ///< 1 male, 2 female.
};

struct C2M_CHARACTER_REPLACE_HEAD_ID : IPBData {
  MESSAGE(C2M_CHARACTER_REPLACE_HEAD_ID);
  FIELD(1, Required<int32_t>, head_id);
};

struct M2C_CHARACTER_REPLACE_HEAD_ID : IPBData {
  MESSAGE(M2C_CHARACTER_REPLACE_HEAD_ID);
  FIELD(1, Required<int32_t>, head_id);
};

struct C2M_CHARACTER_GET_HEAD_ID : IPBData {
  MESSAGE(C2M_CHARACTER_GET_HEAD_ID);
};

/// The heads that the player owns.
struct M2C_CHARACTER_GET_HEAD_ID : IPBData {
  MESSAGE(M2C_CHARACTER_GET_HEAD_ID);
  // Bare ids, since a head has no end of ownership here; frames and pins come as records that add
  // an `over_time`.
  FIELD(1, Repeated<int32_t>, head_id_list);
};

/// Pushed with the heads that the player has just gained.
struct M2C_CHARACTER_SHOW_HEAD_ID : IPBData {
  MESSAGE(M2C_CHARACTER_SHOW_HEAD_ID);
  // These come on top of the heads already owned and do not replace that list: with 3 and 7 owned,
  // a push of 9 makes it 3, 7 and 9.
  FIELD(1, Repeated<int32_t>, head_id_list);
};

struct C2M_CHARACTER_GET_HEAD_FRAME_ID : IPBData {
  MESSAGE(C2M_CHARACTER_GET_HEAD_FRAME_ID);
};

struct M2C_CHARACTER_GET_HEAD_FRAME_ID : IPBData {
  MESSAGE(M2C_CHARACTER_GET_HEAD_FRAME_ID);
  // Each entry has its own `over_time`. Test it for 0 before comparing it with the server clock,
  // or a frame without an end would look long expired.
  FIELD(1, Repeated<HeadFrameList>, head_frame_list);
};

// Sends the id alone. The end time is the server's to tell, in `HeadFrameList::over_time` and
// `Character::head_frame_id_time`.
struct C2M_CHARACTER_REPLACE_HEAD_FRAME_ID : IPBData {
  MESSAGE(C2M_CHARACTER_REPLACE_HEAD_FRAME_ID);
  FIELD(1, Required<int32_t>, head_frame_id);
};

struct C2M_CHARACTER_GET_HEAD_DRAWING_PIN_ID : IPBData {
  MESSAGE(C2M_CHARACTER_GET_HEAD_DRAWING_PIN_ID);
};

struct M2C_CHARACTER_GET_HEAD_DRAWING_PIN_ID : IPBData {
  MESSAGE(M2C_CHARACTER_GET_HEAD_DRAWING_PIN_ID);
  // Follows the same end-time rule as the head frames, but in a separate record: pin ids and frame
  // ids are not interchangeable.
  FIELD(1, Repeated<HeadDrawingPinList>, head_drawing_pin_list);
};

struct C2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID : IPBData {
  MESSAGE(C2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID);
  FIELD(1, Required<int32_t>, head_drawing_pin_id);
};

struct C2M_CHARACTER_BIND_ACCOUNT : IPBData {
  MESSAGE(C2M_CHARACTER_BIND_ACCOUNT);
  FIELD(1, Required<int32_t>, is_bind);  ///< Always sent as 1.
};

/// Pushed when the like window is to be shown.
struct M2C_CHARACTER_SOCIAL_WINDOW : IPBData {
  MESSAGE(M2C_CHARACTER_SOCIAL_WINDOW);
  FIELD(1, Required<int32_t>, cd);
};

}  // namespace dravik::PackCharacter

// The field tables of these records are built once, in character_messages.cpp.
// clang-format off
#define DRAVIK_CHARACTER_MESSAGES_RECORDS(R)                              \
  R(dravik::PackCharacter::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID) \
  R(dravik::PackCharacter::B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID) \
  R(dravik::PackCharacter::C2B_CHARACTER_CREATE_NEW_CHARACTER)            \
  R(dravik::PackCharacter::B2C_CHARACTER_CREATE_NEW_CHARACTER)            \
  R(dravik::PackCharacter::C2B_CHARACTER_CHARACTER_LOGIN)                 \
  R(dravik::PackCharacter::B2C_CHARACTER_CHARACTER_LOGIN)                 \
  R(dravik::PackCharacter::C2B_CHARACTER_GET_RANDOM_NICk)                 \
  R(dravik::PackCharacter::B2C_CHARACTER_GET_RANDOM_NICk)                 \
  R(dravik::PackCharacter::C2M_CHARACTERS_GET_LOGINED_DATA)               \
  R(dravik::PackCharacter::C2M_CHARACTERS_GET_OVERDAY_DATA)               \
  R(dravik::PackCharacter::M2C_CHARACTER_GET_CHARACTER_BASE)              \
  R(dravik::PackCharacter::M2C_CHARACTER_UPDATE_ATTRIB)                   \
  R(dravik::PackCharacter::C2M_CHARACTERS_UPGRADE)                        \
  R(dravik::PackCharacter::M2C_CHARACTERS_UPGRADE)                        \
  R(dravik::PackCharacter::C2M_CHARACTER_RENAME)                          \
  R(dravik::PackCharacter::M2C_CHARACTER_RENAME)                          \
  R(dravik::PackCharacter::C2M_CHARACTER_GENDER_SET)                      \
  R(dravik::PackCharacter::M2C_CHARACTER_GENDER_SET)                      \
  R(dravik::PackCharacter::C2M_CHARACTER_REPLACE_HEAD_ID)                 \
  R(dravik::PackCharacter::M2C_CHARACTER_REPLACE_HEAD_ID)                 \
  R(dravik::PackCharacter::C2M_CHARACTER_GET_HEAD_ID)                     \
  R(dravik::PackCharacter::M2C_CHARACTER_GET_HEAD_ID)                     \
  R(dravik::PackCharacter::M2C_CHARACTER_SHOW_HEAD_ID)                    \
  R(dravik::PackCharacter::C2M_CHARACTER_GET_HEAD_FRAME_ID)               \
  R(dravik::PackCharacter::M2C_CHARACTER_GET_HEAD_FRAME_ID)               \
  R(dravik::PackCharacter::C2M_CHARACTER_REPLACE_HEAD_FRAME_ID)           \
  R(dravik::PackCharacter::C2M_CHARACTER_GET_HEAD_DRAWING_PIN_ID)         \
  R(dravik::PackCharacter::M2C_CHARACTER_GET_HEAD_DRAWING_PIN_ID)         \
  R(dravik::PackCharacter::C2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID)     \
  R(dravik::PackCharacter::C2M_CHARACTER_BIND_ACCOUNT)                    \
  R(dravik::PackCharacter::M2C_CHARACTER_SOCIAL_WINDOW)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CHARACTER_MESSAGES_RECORDS);
