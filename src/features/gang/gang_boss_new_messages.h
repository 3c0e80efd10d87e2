#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/gang/gang_boss.h"

namespace dravik::PackCharacter {
struct CharacterAppearBreif;
}
namespace dravik::PackChEquip {
struct gift_equip;
}
namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}
namespace dravik::PackWorldBoss {
struct Heros;
}
namespace dravik::PackWorldBossActive {
struct WorldBossHarm;
}

/// The new guild boss on the wire: a timed period in which the members bring down one boss's shared hit points.
namespace dravik::PackGangBossNew {

/// The guild's current boss.
struct GangBossBase : IPBData {
  RECORD(GangBossBase);
  FIELD(1, Required<int32_t>, max_star);
  FIELD(2, Required<int32_t>, star);  ///< From 10 a "star10x" marker.
  FIELD(3, Required<int32_t>, next_star);
  FIELD(4, Required<int32_t>, end_time);  ///< Server seconds; the period ends.
  FIELD(5, Required<int32_t>, star_up_end_time);
  FIELD(6, Required<int32_t>, next_time);  ///< Server seconds; the next boss opens.
  FIELD(7, Optional<int32_t>, is_first);   ///< 1: no boss is open yet.
  FIELD(8, Required<int64_t>, hp);         ///< 0 is killed.
  FIELD(9, Required<int64_t>, max_hp);
  FIELD(10, Optional<int32_t>, boss_id);  ///< The monster's row.
  FIELD(11, Required<int32_t>, color);    ///< A colour sort id, 1 to 5.
  FIELD(12, Repeated<int32_t>, boss_ids);
  FIELD(13, Optional<int32_t>, is_rare);  ///< 1: a rare boss.
};

/// One player of the damage ranking.
struct gangBossToplistItem : IPBData {
  RECORD(gangBossToplistItem);
  FIELD(1, Required<int32_t>, id);  ///< The character's id.
  FIELD(2, Required<int64_t>, harm);
  FIELD(3, Required<int32_t>, rank);
  FIELD(4, Required<int32_t>, times);
  FIELD(5, Required<std::string>, nick);
  FIELD(6, Ref<PackWorldBoss::Heros>, heros);
  FIELD(7, Ref<PackCharacter::CharacterAppearBreif>, appear);
  FIELD(8, Required<std::string>, uk);  ///< The player's key: a tap opens the player.

  /// Never travels: the tab sets it on the rows at even places, which show their "bg".
  bool showbg = false;
};

/// The guild's boss state. Ids 3 and 4 carry nothing.
struct B2C_GANG_BOSS_NEW_INFO : IPBData {
  MESSAGE(B2C_GANG_BOSS_NEW_INFO);
  FIELD(1, Required<Ref<GangBossBase>>, boss_base);
  FIELD(2, Optional<int32_t>, evaluate);  ///< The player's grade against this boss, 1 to 5.
  FIELD(5, Repeated<gangBossToplistItem>, toplist);
  FIELD(6, Optional<int32_t>, is_new_join);
};

struct C2B_GANG_BOSS_NEW_TOPLIST : IPBData {
  MESSAGE(C2B_GANG_BOSS_NEW_TOPLIST);
};

/// Its only field has id 5.
struct B2C_GANG_BOSS_NEW_TOPLIST : IPBData {
  MESSAGE(B2C_GANG_BOSS_NEW_TOPLIST);
  FIELD(5, Repeated<gangBossToplistItem>, toplist);
};

/// Neither sent nor heard by the client.
struct B2C_GANG_BOSS_NEW_SET_NEXT_STAR : IPBData {
  MESSAGE(B2C_GANG_BOSS_NEW_SET_NEXT_STAR);
  FIELD(1, Required<int32_t>, next_star);
};

struct C2B_GANG_BOSS_NEW_SET_NEXT_STAR : IPBData {
  MESSAGE(C2B_GANG_BOSS_NEW_SET_NEXT_STAR);
  FIELD(1, Required<int32_t>, next_star);
};

/// `timestamp` is that of the last history received, 0 before the first.
struct C2B_GANG_BOSS_NEW_PK_HISTORY : IPBData {
  MESSAGE(C2B_GANG_BOSS_NEW_PK_HISTORY);
  FIELD(1, Required<int32_t>, timestamp);
};

struct B2C_GANG_BOSS_NEW_PK_HISTORY : IPBData {
  MESSAGE(B2C_GANG_BOSS_NEW_PK_HISTORY);
  FIELD(1, Repeated<PackWorldBossActive::WorldBossHarm>, harms);
  FIELD(2, Required<int32_t>, timestamp);
};

struct M2C_GANG_BOSS_NEW_BATTLE_INFO : IPBData {
  MESSAGE(M2C_GANG_BOSS_NEW_BATTLE_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

struct M2C_GANG_BOSS_NEW_FINISH : IPBData {
  MESSAGE(M2C_GANG_BOSS_NEW_FINISH);
  FIELD(1, Required<int32_t>, old_evaluate);
  FIELD(2, Required<int32_t>, new_evaluate);
  FIELD(3, Required<Ref<B2C_GANG_BOSS_NEW_INFO>>, gang_boss_info);
  FIELD(4, Required<bool>, is_kill);
  FIELD(5, Repeated<PackChEquip::gift_equip>, rewards);
  FIELD(6, Required<int32_t>, harm);  ///< 32 bits here, 64 in the ranking.
};

struct M2C_GANG_BOSS_NEW_HP_UPDATE : IPBData {
  MESSAGE(M2C_GANG_BOSS_NEW_HP_UPDATE);
  FIELD(1, Required<int64_t>, max_hp);
  FIELD(2, Required<int64_t>, hp);
};

/// `use_equip` is always 0 here.
struct C2M_GANG_BOSS_NEW_ENTRY : IPBData {
  MESSAGE(C2M_GANG_BOSS_NEW_ENTRY);
  FIELD(1, Optional<int32_t>, zhenrong_id);
  FIELD(2, Optional<int32_t>, use_equip);
};

/// `is_all` false from the mode hub; the answer is the same.
struct C2M_GANG_BOSS_NEW_INFO : IPBData {
  MESSAGE(C2M_GANG_BOSS_NEW_INFO);
  FIELD(1, Optional<bool>, is_all);
};

}  // namespace dravik::PackGangBossNew

// The field tables of these records are built once, in gang_boss_new_messages.cpp.
// clang-format off
#define DRAVIK_GANG_BOSS_NEW_MESSAGES_RECORDS(R)                \
  R(dravik::PackGangBossNew::GangBossBase)                      \
  R(dravik::PackGangBossNew::gangBossToplistItem)               \
  R(dravik::PackGangBossNew::B2C_GANG_BOSS_NEW_INFO)            \
  R(dravik::PackGangBossNew::C2B_GANG_BOSS_NEW_TOPLIST)         \
  R(dravik::PackGangBossNew::B2C_GANG_BOSS_NEW_TOPLIST)         \
  R(dravik::PackGangBossNew::B2C_GANG_BOSS_NEW_SET_NEXT_STAR)   \
  R(dravik::PackGangBossNew::C2B_GANG_BOSS_NEW_SET_NEXT_STAR)   \
  R(dravik::PackGangBossNew::C2B_GANG_BOSS_NEW_PK_HISTORY)      \
  R(dravik::PackGangBossNew::B2C_GANG_BOSS_NEW_PK_HISTORY)      \
  R(dravik::PackGangBossNew::M2C_GANG_BOSS_NEW_BATTLE_INFO)     \
  R(dravik::PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH)          \
  R(dravik::PackGangBossNew::M2C_GANG_BOSS_NEW_HP_UPDATE)       \
  R(dravik::PackGangBossNew::C2M_GANG_BOSS_NEW_ENTRY)           \
  R(dravik::PackGangBossNew::C2M_GANG_BOSS_NEW_INFO)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_GANG_BOSS_NEW_MESSAGES_RECORDS);
