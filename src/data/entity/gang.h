#pragma once

#include "base/base.h"

/// Guilds, their boss and their war.
namespace dravik::entity {

/// A guild badge.
struct GangBadge : Record {
  RECORD(GangBadge);
  MEMBER(int32_t, id);
  MEMBER(std::string, desc);
  MEMBER(std::string, res_id);
};

/// A reward of the guild boss.
struct GangBossReward : Record {
  RECORD(GangBossReward);
  MEMBER(int32_t, id);
  MEMBER(int32_t, star);
  MEMBER(int32_t, is_win);
  MEMBER(std::string, title);
  MEMBER(int32_t, rank_s);
  MEMBER(int32_t, rank_e);
  MEMBER(int32_t, score_s);
  MEMBER(int32_t, score_e);
  MEMBER(ValueList, rewards);
  MEMBER(bool, show_bg);
};

/// A box item of the new guild boss.
struct GangBossNewBox : Record {
  RECORD(GangBossNewBox);
  MEMBER(int32_t, id);
  MEMBER(int32_t, star);
  MEMBER(int32_t, color_sort_id);
  MEMBER(int32_t, is_rare);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, rate_up_equip_id);
};

/// A reward of the new guild boss.
struct GangBossNewReward : Record {
  RECORD(GangBossNewReward);
  MEMBER(int32_t, id);
  MEMBER(int32_t, is_rare);
  MEMBER(int32_t, star);
  MEMBER(int32_t, type);
  MEMBER(int32_t, is_win);
  MEMBER(int32_t, evaluate);
  MEMBER(std::string, title);
  MEMBER(int32_t, rank_s);
  MEMBER(int32_t, rank_e);
  MEMBER(float, harm);
  MEMBER(int32_t, box_star);
  MEMBER(int32_t, box_num);
  MEMBER(int32_t, box_star_add);
  MEMBER(ValueList, rewards);
  MEMBER(ValueList, rewards2);
};

/// A buffer of the guild war.
struct GangWarBuff : Record {
  RECORD(GangWarBuff);
  MEMBER(int32_t, id);
  MEMBER(std::string, des);
  MEMBER(int32_t, machine_equid_id);
  MEMBER(std::string, bg_res_id);
};

}  // namespace dravik::entity
