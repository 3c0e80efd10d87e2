#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/gang/gang_boss.h"

namespace dravik::PackChEquip {
struct gift_equip;
}
namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}

/// The old guild boss on the wire. Its names repeat some of the new boss's, as other records.
namespace dravik::PackGangBoss {

/// The guild's current boss.
struct GangBossBase : IPBData {
  RECORD(GangBossBase);
  FIELD(1, Required<int32_t>, max_star);   ///< The highest star the next boss may have.
  FIELD(2, Required<int32_t>, star);       ///< Picks the reward rows.
  FIELD(3, Required<int32_t>, next_star);  ///< Chosen for the next boss.
  FIELD(4, Required<int32_t>, end_time);   ///< Server seconds; the challenges end.
  FIELD(5, Required<int32_t>, star_up_end_time);
  FIELD(6, Required<int32_t>, next_time);  ///< Server seconds; the next boss opens.
  FIELD(7, Optional<int32_t>, is_first);   ///< 1: no boss is open yet.
  FIELD(8, Required<int64_t>, hp);         ///< 0 is killed.
  FIELD(9, Required<int64_t>, max_hp);
  FIELD(10, Optional<int32_t>, boss_id);  ///< The monster's row.
};

/// One monster of the boss's group. Id 4 carries nothing.
struct gangBossInfo : IPBData {
  RECORD(gangBossInfo);
  FIELD(1, Required<int32_t>, monster_id);
  FIELD(2, Required<int32_t>, hp);  ///< 32 bits, where the boss's have 64.
  FIELD(3, Required<int32_t>, kill_score);
  FIELD(5, Optional<int32_t>, show);  ///< 1: drawn, the first three such.
};

struct gangBossToplistItem : IPBData {
  RECORD(gangBossToplistItem);
  FIELD(1, Required<int32_t>, id);  ///< The character's id.
  FIELD(2, Required<int64_t>, score);
  FIELD(3, Required<int32_t>, rank);
  FIELD(4, Required<int32_t>, times);  ///< The challenges made.
  FIELD(5, Required<std::string>, nick);
};

struct B2C_GANG_BOSS_SET_NEXT_STAR : IPBData {
  MESSAGE(B2C_GANG_BOSS_SET_NEXT_STAR);
  FIELD(1, Required<int32_t>, next_star);
};

struct C2B_GANG_BOSS_SET_NEXT_STAR : IPBData {
  MESSAGE(C2B_GANG_BOSS_SET_NEXT_STAR);
  FIELD(1, Required<int32_t>, next_star);
};

/// Never sent: the state comes when the server sends it.
struct C2B_GANG_BOSS_INFO : IPBData {
  MESSAGE(C2B_GANG_BOSS_INFO);
  FIELD(1, Optional<bool>, is_all);
};

/// The guild's boss state. Id 4 carries nothing.
struct B2C_GANG_BOSS_INFO : IPBData {
  MESSAGE(B2C_GANG_BOSS_INFO);
  FIELD(1, Required<Ref<GangBossBase>>, boss_base);
  FIELD(2, Repeated<gangBossInfo>, monsters);
  FIELD(3, Required<int32_t>, times);  ///< The player's challenges left, of 3.
  FIELD(5, Repeated<gangBossToplistItem>, toplist);
};

/// `use_equip` 1 pays the challenge with a ticket.
struct C2B_GANG_BOSS_ENTRY : IPBData {
  MESSAGE(C2B_GANG_BOSS_ENTRY);
  FIELD(1, Optional<int32_t>, zhenrong_id);
  FIELD(2, Optional<int32_t>, use_equip);
};

struct C2B_GANG_BOSS_TOPLIST : IPBData {
  MESSAGE(C2B_GANG_BOSS_TOPLIST);
};

/// Its only field has id 5.
struct B2C_GANG_BOSS_TOPLIST : IPBData {
  MESSAGE(B2C_GANG_BOSS_TOPLIST);
  FIELD(5, Repeated<gangBossToplistItem>, toplist);
};

struct M2C_GANG_BOSS_BATTLE_INFO : IPBData {
  MESSAGE(M2C_GANG_BOSS_BATTLE_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

struct M2C_GANG_BOSS_FINISH : IPBData {
  MESSAGE(M2C_GANG_BOSS_FINISH);
  FIELD(1, Required<int64_t>, harm_score);
  FIELD(2, Required<int64_t>, kill_score);  ///< Shown summed with `harm_score`, in 64 bits.
  FIELD(3, Required<Ref<B2C_GANG_BOSS_INFO>>, gang_boss_info);
  FIELD(4, Required<bool>, is_kill);
  FIELD(5, Repeated<PackChEquip::gift_equip>, rewards);
};

struct M2C_GANG_BOSS_HP_UPDATE : IPBData {
  MESSAGE(M2C_GANG_BOSS_HP_UPDATE);
  FIELD(1, Required<int64_t>, max_hp);
  FIELD(2, Required<int64_t>, hp);
};

}  // namespace dravik::PackGangBoss

// The field tables of these records are built once, in gang_boss_messages.cpp.
// clang-format off
#define DRAVIK_GANG_BOSS_MESSAGES_RECORDS(R)             \
  R(dravik::PackGangBoss::GangBossBase)                  \
  R(dravik::PackGangBoss::gangBossInfo)                  \
  R(dravik::PackGangBoss::gangBossToplistItem)           \
  R(dravik::PackGangBoss::B2C_GANG_BOSS_SET_NEXT_STAR)   \
  R(dravik::PackGangBoss::C2B_GANG_BOSS_SET_NEXT_STAR)   \
  R(dravik::PackGangBoss::C2B_GANG_BOSS_INFO)            \
  R(dravik::PackGangBoss::B2C_GANG_BOSS_INFO)            \
  R(dravik::PackGangBoss::C2B_GANG_BOSS_ENTRY)           \
  R(dravik::PackGangBoss::C2B_GANG_BOSS_TOPLIST)         \
  R(dravik::PackGangBoss::B2C_GANG_BOSS_TOPLIST)         \
  R(dravik::PackGangBoss::M2C_GANG_BOSS_BATTLE_INFO)     \
  R(dravik::PackGangBoss::M2C_GANG_BOSS_FINISH)          \
  R(dravik::PackGangBoss::M2C_GANG_BOSS_HP_UPDATE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_GANG_BOSS_MESSAGES_RECORDS);
