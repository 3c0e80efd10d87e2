#pragma once

#include "base/records/record_tables.h"
#include "features/hero/hero_messages.h"
#include "net/codec/message.h"
#include "net/opcodes/heroes/zhenrong.h"

/// Line-ups on the wire, and their requests and replies.
namespace dravik::PackZhenRong {

/// One scroll slot; 0 and 0 when empty.
struct ZhenRongEquip : IPBData {
  RECORD(ZhenRongEquip);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, equip_num);  ///< How many the line-up takes into a fight.
};

/// One position; 0s when empty.
struct ZhenRongHeroInfo : IPBData {
  RECORD(ZhenRongHeroInfo);
  FIELD(1, Required<int32_t>, hero_id);
  /// One for each equipment slot, of which only `id` and `equip_id` are used (0 and 0 when empty).
  FIELD(2, Repeated<PackChEquip::ChEquip>, equips);
  FIELD(3, Required<int32_t>, ch_hero_id);
};

/// One line-up.
struct ZhenRongDetail : IPBData {
  RECORD(ZhenRongDetail);
  FIELD(1, Required<int32_t>, id);        ///< Below 99 a normal team, from 99 a mode's team.
  FIELD(2, Required<int32_t>, sort_id);   ///< The mode.
  FIELD(3, Optional<std::string>, nick);  ///< Never sent: names change by the rename request.
  FIELD(4, Optional<int32_t>, fight_capacity);
  FIELD(5, Repeated<ZhenRongHeroInfo>, hero_info);     ///< In position order.
  FIELD(6, Optional<int32_t>, skill_id);               ///< Only received.
  FIELD(7, Repeated<ZhenRongEquip>, juanzhou_equips);  ///< The scrolls, in slot order.
  FIELD(8, Optional<std::string>, other_param);        ///< The mode's parameter text.
  FIELD(9, Optional<int32_t>, leader_hero_id);         ///< The faction leader's instance id, 0 for none.
  FIELD(10, Optional<int32_t>, color);                 ///< 0 mixed, 1 to 5 one hero colour; only received.
};

/// Another player's line-up with its heroes.
struct ZhenRongContainHeros : IPBData {
  RECORD(ZhenRongContainHeros);
  FIELD(1, Required<Ref<ZhenRongDetail>>, data_zhenrong);
  FIELD(2, Repeated<PackHero::HeroDetail>, data_heros);
};

/// Another player's line-ups with their maps and heroes.
struct ZhenRongContainHerosNew : IPBData {
  RECORD(ZhenRongContainHerosNew);
  FIELD(1, Repeated<ZhenRongDetail>, data);
  FIELD(2, IntHash<int32_t>, defense_zhenrong);  ///< Mode to line-up id.
  FIELD(3, IntHash<int32_t>, attack_zhenrong);
  FIELD(4, Repeated<PackHero::HeroDetail>, data_heros);
};

struct C2M_ZHENRONG_LIST : IPBData {
  MESSAGE(C2M_ZHENRONG_LIST);
};

struct M2C_ZHENRONG_LIST : IPBData {
  MESSAGE(M2C_ZHENRONG_LIST);
  FIELD(1, Repeated<ZhenRongDetail>, data);
  FIELD(2, IntHash<int32_t>, defense_zhenrong);  ///< Mode to line-up id; absent, not empty, when not sent.
  FIELD(3, IntHash<int32_t>, attack_zhenrong);
};

struct C2M_ZHENRONG_RENAME : IPBData {
  MESSAGE(C2M_ZHENRONG_RENAME);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<std::string>, nick);
};

struct M2C_ZHENRONG_RENAME : IPBData {
  MESSAGE(M2C_ZHENRONG_RENAME);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<std::string>, nick);
};

struct C2M_ZHENRONG_KUOCHONG : IPBData {
  MESSAGE(C2M_ZHENRONG_KUOCHONG);
};

/// The new line-ups of an extension.
struct M2C_ZHENRONG_KUOCHONG : IPBData {
  MESSAGE(M2C_ZHENRONG_KUOCHONG);
  FIELD(1, Repeated<ZhenRongDetail>, data);
};

struct C2M_ZHENRONG_CHANGE : IPBData {
  MESSAGE(C2M_ZHENRONG_CHANGE);
  FIELD(1, Required<Ref<ZhenRongDetail>>, data);
};

struct M2C_ZHENRONG_CHANGE : IPBData {
  MESSAGE(M2C_ZHENRONG_CHANGE);
};

struct C2M_ZHENRONG_SET_DEFENSE : IPBData {
  MESSAGE(C2M_ZHENRONG_SET_DEFENSE);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, wanfa_id);
  FIELD(3, Ref<ZhenRongDetail>, data);  ///< Only when the caller gives the line-up's content.
};

struct M2C_ZHENRONG_SET_DEFENSE : IPBData {
  MESSAGE(M2C_ZHENRONG_SET_DEFENSE);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, wanfa_id);
};

/// Changed maps and line-ups.
struct M2C_ZHENRONG_UPDATE : IPBData {
  MESSAGE(M2C_ZHENRONG_UPDATE);
  FIELD(1, IntHash<int32_t>, defense_zhenrong);
  FIELD(2, IntHash<int32_t>, attack_zhenrong);
  FIELD(3, Repeated<ZhenRongDetail>, data);
};

struct C2M_ZHENRONG_SET_ATTACK : IPBData {
  MESSAGE(C2M_ZHENRONG_SET_ATTACK);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, wanfa_id);
};

struct M2C_ZHENRONG_SET_ATTACK : IPBData {
  MESSAGE(M2C_ZHENRONG_SET_ATTACK);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, wanfa_id);
};

/// A new mode's line-up; no reply.
struct C2M_ZHENRONG_ADD : IPBData {
  MESSAGE(C2M_ZHENRONG_ADD);
  FIELD(1, Required<Ref<ZhenRongDetail>>, data);
};

struct C2M_SET_HERO_LEADER : IPBData {
  MESSAGE(C2M_SET_HERO_LEADER);
  FIELD(1, Required<int32_t>, zhenrong_id);
  FIELD(2, Required<int32_t>, hero_id);
};

/// Takes pieces off every line-up.
struct C2M_REMOVE_ZHENRONG_EQUIP : IPBData {
  MESSAGE(C2M_REMOVE_ZHENRONG_EQUIP);
  FIELD(1, Repeated<int32_t>, ch_equip_ids);
};

struct M2C_REMOVE_ZHENRONG_EQUIP : IPBData {
  MESSAGE(M2C_REMOVE_ZHENRONG_EQUIP);
};

}  // namespace dravik::PackZhenRong

// The field tables of these records are built once, in zhenrong_messages.cpp.
// clang-format off
#define DRAVIK_ZHENRONG_MESSAGES_RECORDS(R)          \
  R(dravik::PackZhenRong::ZhenRongEquip)             \
  R(dravik::PackZhenRong::ZhenRongHeroInfo)          \
  R(dravik::PackZhenRong::ZhenRongDetail)            \
  R(dravik::PackZhenRong::ZhenRongContainHeros)      \
  R(dravik::PackZhenRong::ZhenRongContainHerosNew)   \
  R(dravik::PackZhenRong::C2M_ZHENRONG_LIST)         \
  R(dravik::PackZhenRong::M2C_ZHENRONG_LIST)         \
  R(dravik::PackZhenRong::C2M_ZHENRONG_RENAME)       \
  R(dravik::PackZhenRong::M2C_ZHENRONG_RENAME)       \
  R(dravik::PackZhenRong::C2M_ZHENRONG_KUOCHONG)     \
  R(dravik::PackZhenRong::M2C_ZHENRONG_KUOCHONG)     \
  R(dravik::PackZhenRong::C2M_ZHENRONG_CHANGE)       \
  R(dravik::PackZhenRong::M2C_ZHENRONG_CHANGE)       \
  R(dravik::PackZhenRong::C2M_ZHENRONG_SET_DEFENSE)  \
  R(dravik::PackZhenRong::M2C_ZHENRONG_SET_DEFENSE)  \
  R(dravik::PackZhenRong::M2C_ZHENRONG_UPDATE)       \
  R(dravik::PackZhenRong::C2M_ZHENRONG_SET_ATTACK)   \
  R(dravik::PackZhenRong::M2C_ZHENRONG_SET_ATTACK)   \
  R(dravik::PackZhenRong::C2M_ZHENRONG_ADD)          \
  R(dravik::PackZhenRong::C2M_SET_HERO_LEADER)       \
  R(dravik::PackZhenRong::C2M_REMOVE_ZHENRONG_EQUIP) \
  R(dravik::PackZhenRong::M2C_REMOVE_ZHENRONG_EQUIP)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ZHENRONG_MESSAGES_RECORDS);
