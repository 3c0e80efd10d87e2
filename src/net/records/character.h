#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"

/// What describes a character inside other records.
namespace dravik::PackCharacter {

/// The player's own character: whole at login, and afterwards only `gcid` and the fields that changed.
struct Character : IPBData {
  RECORD(Character);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Optional<std::string>, nick);
  FIELD(3, Optional<int64_t>, gold);
  FIELD(5, Optional<int32_t>, silver);
  FIELD(6, Optional<int32_t>, vit);
  FIELD(7, Optional<int32_t>, iron);
  FIELD(8, Optional<int32_t>, honor);
  FIELD(9, Optional<int32_t>, max_iron);
  FIELD(10, Optional<int32_t>, max_honor);
  FIELD(11, Optional<int32_t>, max_silver);
  FIELD(12, Optional<int32_t>, max_vit);
  FIELD(13, Optional<int32_t>, level);
  FIELD(14, Optional<int32_t>, exp);
  FIELD(15, Optional<int32_t>, head_id);
  FIELD(16, Optional<int32_t>, id);
  FIELD(17, Optional<int32_t>, gender);  ///< 1 male, 2 female.
  FIELD(18, Optional<int32_t>, max_tollgate_id);
  FIELD(19, Optional<int32_t>, gang_id);
  FIELD(20, Optional<std::string>, unique_key);
  FIELD(21, Optional<int32_t>, arena_win_num);
  FIELD(22, Optional<int32_t>, build_sum_level);
  /// 1 selects the older main city when the build's main-city setting is neither "old" nor "new".
  FIELD(23, Optional<int32_t>, is_old_mcity);
  FIELD(24, Optional<std::string>, created);
  FIELD(25, Optional<std::string>, created_first_voucher);
  FIELD(26, Optional<int32_t>, head_frame_id);
  /// End of the current head frame, server clock in seconds; 0 = no end.
  FIELD(27, Optional<int32_t>, head_frame_id_time);
  FIELD(28, Optional<bool>, is_can_use_gm);
  FIELD(29, Optional<int32_t>, pay_money_total);
  FIELD(31, Optional<int32_t>, buy_first_gift_time);
  FIELD(32, Optional<int32_t>, player_id);
  FIELD(33, Optional<int32_t>, fruit_capacity);
  FIELD(34, Optional<int32_t>, course_capacity);
  FIELD(35, Optional<int32_t>, arena_level);
  FIELD(36, Optional<int32_t>, max_arena_level);
  FIELD(37, Optional<int32_t>, head_drawing_pin_id);
  /// End of the current head pin, server clock in seconds; 0 = no end.
  FIELD(38, Optional<int32_t>, head_drawing_pin_id_time);
};

/// One character of the account, as the character list shows it.
struct CharacteBase : IPBData {
  RECORD(CharacteBase);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Optional<std::string>, created);
};

/// How another player looks in lists and fights.
struct CharacterAppearBase : IPBData {
  RECORD(CharacterAppearBase);
  FIELD(1, Optional<int32_t>, head_id);
  FIELD(2, Optional<int32_t>, head_frame_id);  ///< Head frame; 0 or less = default border.
  /// End of the head frame, server clock in seconds; 0 = no end.
  FIELD(3, Optional<int32_t>, head_frame_id_time);
  FIELD(4, Optional<int32_t>, gender);  ///< 1 male, 2 female; chooses the default border.
  FIELD(5, Optional<std::string>, nick);
  FIELD(6, Optional<std::string>, gang_title);
  FIELD(7, Optional<int32_t>, gang_badge_id);
  /// The guild's unique key; absent or empty = no guild, and the guild badge and text are not shown.
  FIELD(8, Optional<std::string>, gang_uk);
  FIELD(9, Optional<std::string>, uk);
  FIELD(10, Optional<int32_t>, gang_id);
  FIELD(11, Optional<uint8_t>, gang_job);
  FIELD(12, Optional<int32_t>, head_drawing_pin_id);
  /// End of the head pin, server clock in seconds; 0 = no end.
  FIELD(13, Optional<int32_t>, head_drawing_pin_id_time);
};

/// The short appearance. Its ids differ from those of `CharacterAppearBase`.
struct CharacterAppearBreif : IPBData {
  RECORD(CharacterAppearBreif);
  FIELD(1, Optional<int32_t>, gender);
  FIELD(2, Optional<int32_t>, head_id);
  FIELD(3, Optional<int32_t>, head_frame_id);
  FIELD(4, Optional<int32_t>, head_frame_id_time);
  FIELD(5, Optional<int32_t>, head_drawing_pin_id);
  FIELD(6, Optional<int32_t>, head_drawing_pin_id_time);
};

/// A head frame that the player owns.
struct HeadFrameList : IPBData {
  RECORD(HeadFrameList);
  FIELD(1, Required<int32_t>, head_frame_id);
  FIELD(2, Optional<int32_t>, over_time);  ///< End of ownership, server clock in seconds; 0 = no end.
};

/// A head pin that the player owns.
struct HeadDrawingPinList : IPBData {
  RECORD(HeadDrawingPinList);
  FIELD(1, Required<int32_t>, head_drawing_pin_id);
  FIELD(2, Optional<int32_t>, over_time);  ///< End of ownership, server clock in seconds; 0 = no end.
};

}  // namespace dravik::PackCharacter

// The field tables of these records are built once, in character.cpp.
// clang-format off
#define DRAVIK_CHARACTER_RECORDS(R)              \
  R(dravik::PackCharacter::Character)            \
  R(dravik::PackCharacter::CharacteBase)         \
  R(dravik::PackCharacter::CharacterAppearBase)  \
  R(dravik::PackCharacter::CharacterAppearBreif) \
  R(dravik::PackCharacter::HeadFrameList)        \
  R(dravik::PackCharacter::HeadDrawingPinList)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CHARACTER_RECORDS);
