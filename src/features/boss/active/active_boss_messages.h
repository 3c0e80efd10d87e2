#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/modes/world_boss_active.h"
#include "net/records/gift_equip.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}

/// The activity boss's records: a boss per activity and difficulty (1 to 3), fought for points. The guild boss's damage
/// history carries the same lines.
namespace dravik::PackWorldBossActive {

/// Attacks the boss of a difficulty.
struct C2M_WORLD_BOSS_ACTIVE_ENTRY : IPBData {
  MESSAGE(C2M_WORLD_BOSS_ACTIVE_ENTRY);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, Optional<int32_t>, zhenrong_id);  ///< Always set by the client.
  FIELD(3, Required<int32_t>, difficulty);
};

/// The set-up of the fight that answers an entry, under an opcode of its own: the model hands its nested fight to the
/// battle as every mode does (`ActiveBossModel::RecvBattleInfo`), and the sandbox answers an entry with it. The
/// family's list of opcodes names this one without a record; the record is kept on purpose, as the mode takes a
/// set-up of its fight that does come to the battle, like the other modes.
struct M2C_WORLD_BOSS_ACTIVE_BATTLE_INFO : IPBData {
  MESSAGE(M2C_WORLD_BOSS_ACTIVE_BATTLE_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

/// The points of a finished fight.
struct WorldBossActiveFinish : IPBData {
  RECORD(WorldBossActiveFinish);
  FIELD(1, Required<int32_t>, round_point);
  FIELD(2, Required<int32_t>, max_round);
  FIELD(3, Required<int32_t>, round);
  FIELD(4, Required<int32_t>, perfect_point);
  FIELD(5, Required<int32_t>, harm_point);
  FIELD(6, Required<int32_t>, killer_point);
  FIELD(7, Required<int32_t>, max_combo);
  FIELD(8, Required<int32_t>, combo_point);
  FIELD(9, Required<int32_t>, total_point);  ///< The heroes' bonus included.
  FIELD(10, Required<int32_t>, new_rank);
  FIELD(11, Required<int32_t>, total_player_num);
};

/// The heroes' bonus of a fight.
struct WorldBossActiveHeroAddi : IPBData {
  RECORD(WorldBossActiveHeroAddi);
  FIELD(1, Repeated<int32_t>, hero_ids);
  FIELD(2, Repeated<int32_t>, reach_hero_ids);  ///< Those of this fight; empty when the bonus was not reached.
  FIELD(3, Required<int32_t>, perc);            ///< The points' multiplier in per cent.
};

/// The result of the player's fight.
struct B2C_WORLD_BOSS_ACTIVE_FINISH : IPBData {
  MESSAGE(B2C_WORLD_BOSS_ACTIVE_FINISH);
  FIELD(1, Repeated<PackChEquip::gift_equip>, equips);
  FIELD(2, Optional<std::string>, killer_nick);
  FIELD(3, Optional<std::string>, killer_unique_key);
  FIELD(4, Required<int64_t>, hp);  ///< Left; 0 when this fight killed the boss.
  FIELD(5, Required<int64_t>, max_hp);
  FIELD(6, Required<int32_t>, harm);  ///< 32 bits here.
  FIELD(7, Required<int32_t>, boss_id);
  FIELD(8, Optional<int32_t>, evaluate);  ///< 1 (C) to 5 (SS).
  FIELD(9, Required<int32_t>, active_id);
  FIELD(10, Ref<WorldBossActiveFinish>, active_result);
  FIELD(11, Ref<WorldBossActiveHeroAddi>, hero_addi);  ///< Null when the fight had no bonus.
  FIELD(12, Required<int32_t>, difficulty);
};

/// The boss's hit points during the fight.
struct M2C_WORLD_BOSS_ACTIVE_HP_UPDATE : IPBData {
  MESSAGE(M2C_WORLD_BOSS_ACTIVE_HP_UPDATE);
  FIELD(1, Required<int64_t>, max_hp);
  FIELD(2, Required<int64_t>, hp);
  FIELD(3, Required<int32_t>, harm);
  FIELD(4, Required<int32_t>, active_id);
  FIELD(5, Required<int32_t>, difficulty);
};

/// One line of the damage history.
struct WorldBossHarm : IPBData {
  RECORD(WorldBossHarm);
  FIELD(1, Required<int64_t>, harm);  ///< 64 bits here, where the fights' damage has 32.
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Optional<int32_t>, type);  ///< The kind of line, 0 to 2; absent is 0.
};

struct C2B_WORLD_BOSS_ACTIVE_INFO : IPBData {
  MESSAGE(C2B_WORLD_BOSS_ACTIVE_INFO);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, IntHash<int32_t>, timestamps);  ///< Difficulty to the stamp held of it, each 0 while none is.
};

/// The activity's bosses have changed.
struct B2C_WORLD_BOSS_ACTIVE_UPDATE : IPBData {
  MESSAGE(B2C_WORLD_BOSS_ACTIVE_UPDATE);
  FIELD(1, Required<int32_t>, active_id);
};

/// The boss of one difficulty. No field has the id 11.
struct ActiveBossInfo : IPBData {
  RECORD(ActiveBossInfo);
  FIELD(1, Required<int32_t>, boss_id);  ///< A `MonsterBase` row.
  FIELD(2, Required<int32_t>, star);
  FIELD(3, Required<int64_t>, max_hp);
  FIELD(4, Required<int64_t>, hp);
  FIELD(5, Required<int32_t>, end_time);    ///< Server seconds.
  FIELD(6, Required<int32_t>, start_time);  ///< Server seconds.
  FIELD(7, Repeated<WorldBossHarm>, harms);
  FIELD(8, Required<int32_t>, timestamp);  ///< Sent back by the later requests.
  FIELD(9, Optional<std::string>, last_killer);
  FIELD(10, Required<int32_t>, next_time);  ///< Server seconds.
  FIELD(12, Required<int32_t>, color);      ///< Of the hit points' bar.
  FIELD(13, Optional<bool>, boss_change);
  FIELD(14, Optional<std::string>, last_killer_uk);
  FIELD(15, Required<int32_t>, active_id);
  FIELD(16, Required<int32_t>, difficulty);
};

/// One entry for each difficulty.
struct B2C_WORLD_BOSS_ACTIVE_INFO : IPBData {
  MESSAGE(B2C_WORLD_BOSS_ACTIVE_INFO);
  FIELD(1, Repeated<ActiveBossInfo>, bosses_info);
};

struct C2B_WORLD_BOSS_ACTIVE_PK_HISTORY : IPBData {
  MESSAGE(C2B_WORLD_BOSS_ACTIVE_PK_HISTORY);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, Optional<int32_t>, timestamp);
  FIELD(3, Required<int32_t>, difficulty);
};

/// The damage lines of one difficulty since the request's stamp.
struct B2C_WORLD_BOSS_ACTIVE_PK_HISTORY : IPBData {
  MESSAGE(B2C_WORLD_BOSS_ACTIVE_PK_HISTORY);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, Required<int64_t>, max_hp);
  FIELD(3, Required<int64_t>, hp);
  FIELD(4, Repeated<WorldBossHarm>, harms);
  FIELD(5, Required<int32_t>, timestamp);
  FIELD(6, Required<int32_t>, difficulty);
};

/// One player who killed a boss.
struct KillerInfo : IPBData {
  RECORD(KillerInfo);
  FIELD(1, Required<std::string>, nick);
  FIELD(2, Required<std::string>, gang_title);
  FIELD(3, Required<int32_t>, timestamp);
};

struct C2B_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO : IPBData {
  MESSAGE(C2B_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, Required<int32_t>, difficulty);
};

struct B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO : IPBData {
  MESSAGE(B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, Repeated<KillerInfo>, killers);
  FIELD(3, Required<int32_t>, difficulty);
};

}  // namespace dravik::PackWorldBossActive

// The field tables of these records are built once, in active_boss_messages.cpp.
// clang-format off
#define DRAVIK_ACTIVE_BOSS_MESSAGES_RECORDS(R)                              \
  R(dravik::PackWorldBossActive::C2M_WORLD_BOSS_ACTIVE_ENTRY)               \
  R(dravik::PackWorldBossActive::M2C_WORLD_BOSS_ACTIVE_BATTLE_INFO)         \
  R(dravik::PackWorldBossActive::WorldBossActiveFinish)                     \
  R(dravik::PackWorldBossActive::WorldBossActiveHeroAddi)                   \
  R(dravik::PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_FINISH)              \
  R(dravik::PackWorldBossActive::M2C_WORLD_BOSS_ACTIVE_HP_UPDATE)           \
  R(dravik::PackWorldBossActive::WorldBossHarm)                             \
  R(dravik::PackWorldBossActive::C2B_WORLD_BOSS_ACTIVE_INFO)                \
  R(dravik::PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_UPDATE)              \
  R(dravik::PackWorldBossActive::ActiveBossInfo)                            \
  R(dravik::PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_INFO)                \
  R(dravik::PackWorldBossActive::C2B_WORLD_BOSS_ACTIVE_PK_HISTORY)          \
  R(dravik::PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_PK_HISTORY)          \
  R(dravik::PackWorldBossActive::KillerInfo)                                \
  R(dravik::PackWorldBossActive::C2B_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO)    \
  R(dravik::PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ACTIVE_BOSS_MESSAGES_RECORDS);
