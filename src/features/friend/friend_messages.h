#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/social/friend_invite.h"

namespace dravik::entity {
struct FriendInvite;
}

/// The friend invitation: the inviter's rewards and the invited player's own.
namespace dravik::PackFriend {

/// One invitation reward and whether it was claimed.
struct AwardList : IPBData {
  RECORD(AwardList);
  FIELD(1, Required<int32_t>, award_id);  ///< The `FriendInvite` row.
  FIELD(2, Required<int32_t>, is_get);    ///< 1 once claimed.

  /// The row of `award_id`, looked up on first use and kept; null when none matches.
  const Ref<entity::FriendInvite>& friendbase();

 private:
  Ref<entity::FriendInvite> _baseinfo;
  bool _baseinfo_looked = false;
};

struct C2M_GET_FRIEND_INVITE : IPBData {
  MESSAGE(C2M_GET_FRIEND_INVITE);
};

struct M2C_GET_FRIEND_INVITE : IPBData {
  MESSAGE(M2C_GET_FRIEND_INVITE);
  FIELD(1, Required<int32_t>, friend_nums);
  FIELD(2, Required<int32_t>, window_cd);    ///< Seconds between two showings of the prompt.
  FIELD(3, Required<int32_t>, window_time);  ///< Server second of its last showing.
  FIELD(4, Repeated<AwardList>, award_list);
  FIELD(5, Required<int32_t>, be_invite_award);
  FIELD(6, Required<int32_t>, be_invite);
  FIELD(7, Optional<std::string>, be_invite_nick);
};

struct C2M_SEND_INVITER_UNIQUEKEY : IPBData {
  MESSAGE(C2M_SEND_INVITER_UNIQUEKEY);
  FIELD(1, Required<std::string>, inviter_unique_key);
};

struct C2M_GET_FRIEND_INVITE_AWARD : IPBData {
  MESSAGE(C2M_GET_FRIEND_INVITE_AWARD);
  FIELD(1, Required<int32_t>, award_id);
};

struct M2C_GET_FRIEND_INVITE_AWARD : IPBData {
  MESSAGE(M2C_GET_FRIEND_INVITE_AWARD);
  FIELD(1, Required<int32_t>, award_id);
};

struct C2M_SHOW_WINDOW : IPBData {
  MESSAGE(C2M_SHOW_WINDOW);
};

struct M2C_SHOW_WINDOW : IPBData {
  MESSAGE(M2C_SHOW_WINDOW);
  FIELD(1, Required<int32_t>, window_cd);
  FIELD(2, Required<int32_t>, window_time);
};

/// The invited player's own reward; no reply record.
struct C2M_GET_BE_INVITE_AWARD : IPBData {
  MESSAGE(C2M_GET_BE_INVITE_AWARD);
};

}  // namespace dravik::PackFriend

// The field tables of these records are built once, in friend_messages.cpp.
// clang-format off
#define DRAVIK_FRIEND_MESSAGES_RECORDS(R)            \
  R(dravik::PackFriend::AwardList)                   \
  R(dravik::PackFriend::C2M_GET_FRIEND_INVITE)       \
  R(dravik::PackFriend::M2C_GET_FRIEND_INVITE)       \
  R(dravik::PackFriend::C2M_SEND_INVITER_UNIQUEKEY)  \
  R(dravik::PackFriend::C2M_GET_FRIEND_INVITE_AWARD) \
  R(dravik::PackFriend::M2C_GET_FRIEND_INVITE_AWARD) \
  R(dravik::PackFriend::C2M_SHOW_WINDOW)             \
  R(dravik::PackFriend::M2C_SHOW_WINDOW)             \
  R(dravik::PackFriend::C2M_GET_BE_INVITE_AWARD)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FRIEND_MESSAGES_RECORDS);
