#pragma once

#include "base/base.h"

/// The player's levels, profile pictures and invitations.
namespace dravik::entity {

/// A level of the player's role.
struct LevelUpgrade : Record {
  RECORD(LevelUpgrade);
  MEMBER(int32_t, id);
  MEMBER(int32_t, exp);
  MEMBER(ValueList, reward_equips);
  MEMBER(int32_t, vit);
  MEMBER(int32_t, arena_counter);
  MEMBER(int32_t, gang_boss_counter);
};

/// A head picture.
struct HeadPortraitBase : Record {
  RECORD(HeadPortraitBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, head_path);
  MEMBER(int32_t, gender);
  MEMBER(int32_t, orderby);
  MEMBER(int32_t, heroid);
};

/// A head frame.
struct HeadFrameBase : Record {
  RECORD(HeadFrameBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, tip);
};

/// A head pin.
struct HeadDrawingPin : Record {
  RECORD(HeadDrawingPin);
  MEMBER(int32_t, id);
  MEMBER(std::string, tip);
};

/// Rewards for numbers of invited friends.
struct FriendInvite : Record {
  RECORD(FriendInvite);
  MEMBER(int32_t, id);
  MEMBER(int32_t, friend_nums);
  MEMBER(ValueList, awards);
};

}  // namespace dravik::entity
