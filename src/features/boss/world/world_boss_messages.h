#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/modes/world_boss.h"
#include "net/records/gift_equip.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}

/// The world boss's records: the boss of the server, its fights, its damage board and history, and its killers. The
/// guild boss's boards carry the same heroes' lists.
namespace dravik::PackWorldBoss {

/// Attacks with a line-up; the set-up comes as `M2C_WORLD_BOSS_BATTLE_INFO`.
struct C2B_WORLD_BOSS_ENTRY : IPBData {
  MESSAGE(C2B_WORLD_BOSS_ENTRY);
  FIELD(1, Optional<int32_t>, zhenrong_id);  ///< Always set by the client.
};

struct M2C_WORLD_BOSS_BATTLE_INFO : IPBData {
  MESSAGE(M2C_WORLD_BOSS_BATTLE_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

/// The result of the player's fight.
struct B2C_WORLD_BOSS_FINISH : IPBData {
  MESSAGE(B2C_WORLD_BOSS_FINISH);
  FIELD(1, Repeated<PackChEquip::gift_equip>, equips);
  FIELD(2, Optional<std::string>, killer_nick);
  FIELD(3, Optional<std::string>, killer_unique_key);
  FIELD(4, Required<int64_t>, hp);  ///< Left; 0 once the boss is dead.
  FIELD(5, Required<int64_t>, max_hp);
  FIELD(6, Required<int32_t>, harm);  ///< 32 bits here.
  FIELD(7, Required<int32_t>, boss_id);
  FIELD(8, Optional<int32_t>, evaluate);  ///< `WorldBossDefs::EVALUATE_*`
};

/// The boss's hit points during the fight.
struct M2C_WORLD_BOSS_HP_UPDATE : IPBData {
  MESSAGE(M2C_WORLD_BOSS_HP_UPDATE);
  FIELD(1, Required<int64_t>, max_hp);
  FIELD(2, Required<int64_t>, hp);
  FIELD(3, Required<int32_t>, harm);
};

/// One line of the damage history; the activity boss has a twin of its own.
struct WorldBossHarm : IPBData {
  RECORD(WorldBossHarm);
  FIELD(1, Required<int64_t>, harm);  ///< 64 bits here, where the fights' damage has 32.
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Optional<int32_t>, type);  ///< The kind of line, 0 to 2; absent is 0.
};

/// Its only field has the id of `timestamp` in the answer.
struct C2B_WORLD_BOSS_INFO : IPBData {
  MESSAGE(C2B_WORLD_BOSS_INFO);
  FIELD(8, Optional<int32_t>, timestamp);  ///< Of the state held; absent while none is.
};

struct B2C_WORLD_BOSS_UPDATE : IPBData {
  MESSAGE(B2C_WORLD_BOSS_UPDATE);
};

/// The boss that follows the current one.
struct NextBossInfo : IPBData {
  RECORD(NextBossInfo);
  FIELD(1, Required<int32_t>, boss_id);
  FIELD(2, Required<int32_t>, star);
  FIELD(3, Required<int64_t>, max_hp);
  FIELD(4, Required<int64_t>, hp);
  FIELD(5, Required<int32_t>, color);
};

/// The current boss.
struct B2C_WORLD_BOSS_INFO : IPBData {
  MESSAGE(B2C_WORLD_BOSS_INFO);
  FIELD(1, Required<int32_t>, boss_id);  ///< A `MonsterBase` row.
  FIELD(2, Required<int32_t>, star);
  FIELD(3, Required<int64_t>, max_hp);
  FIELD(4, Required<int64_t>, hp);
  FIELD(5, Required<int32_t>, end_time);    ///< Server seconds at which the fights' window shuts.
  FIELD(6, Required<int32_t>, start_time);  ///< Server seconds.
  FIELD(7, Repeated<WorldBossHarm>, harms);
  FIELD(8, Required<int32_t>, timestamp);  ///< Sent back by the later requests.
  FIELD(9, Optional<std::string>, last_killer);
  FIELD(10, Required<int32_t>, next_time);  ///< Server seconds at which the next window opens.
  FIELD(11, Ref<NextBossInfo>, next_boss);
  FIELD(12, Required<int32_t>, color);  ///< Of the hit points' bar, matched with `WorldBossReward::color_sort_id`.
  FIELD(13, Optional<bool>, boss_change);
  FIELD(14, Optional<std::string>, last_killer_uk);
};

/// The heroes of a board's entry, as three lists of equal position.
struct Heros : IPBData {
  RECORD(Heros);
  FIELD(1, Repeated<int32_t>, hero_ids);
  FIELD(2, Repeated<int32_t>, hero_lvs);
  FIELD(3, Repeated<int32_t>, ch_hero_ids);
};

/// One entry of the damage board.
struct HarmTopllist : IPBData {
  RECORD(HarmTopllist);
  FIELD(1, Required<int32_t>, rank);
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Required<std::string>, gang_title);
  FIELD(4, Required<int32_t>, evaluate);
  FIELD(5, Required<int32_t>, harm);  ///< 32 bits here.
  FIELD(6, Ref<Heros>, heros);
  FIELD(7, Required<std::string>, unique_key);
};

struct C2B_WORLD_BOSS_TOPLIST : IPBData {
  MESSAGE(C2B_WORLD_BOSS_TOPLIST);
  FIELD(1, Optional<int32_t>, timestamp);
};

/// The damage board and the player's own standing.
struct B2C_WORLD_BOSS_TOPLIST : IPBData {
  MESSAGE(B2C_WORLD_BOSS_TOPLIST);
  FIELD(1, Required<int32_t>, timestamp);
  FIELD(2, Repeated<HarmTopllist>, toplist);
  FIELD(3, Required<int32_t>, harm);
  FIELD(4, Required<int32_t>, rank);
  FIELD(5, Required<int32_t>, next_evaluate_harm);
  FIELD(6, Required<int32_t>, evaluate);  ///< -1 while the player has no grade.
  FIELD(7, Required<int32_t>, total);
};

struct C2B_WORLD_BOSS_PK_HISTORY : IPBData {
  MESSAGE(C2B_WORLD_BOSS_PK_HISTORY);
  FIELD(1, Optional<int32_t>, timestamp);
};

/// The damage lines since the request's stamp.
struct B2C_WORLD_BOSS_PK_HISTORY : IPBData {
  MESSAGE(B2C_WORLD_BOSS_PK_HISTORY);
  FIELD(1, Required<int64_t>, max_hp);
  FIELD(2, Required<int64_t>, hp);
  FIELD(3, Repeated<WorldBossHarm>, harms);
  FIELD(4, Required<int32_t>, timestamp);
};

/// One player who killed a boss; the activity boss has a twin of its own.
struct KillerInfo : IPBData {
  RECORD(KillerInfo);
  FIELD(1, Required<std::string>, nick);
  FIELD(2, Required<std::string>, gang_title);
  FIELD(3, Required<int32_t>, timestamp);
};

struct C2B_WORLD_BOSS_GET_KILLERS_INFO : IPBData {
  MESSAGE(C2B_WORLD_BOSS_GET_KILLERS_INFO);
};

struct B2C_WORLD_BOSS_GET_KILLERS_INFO : IPBData {
  MESSAGE(B2C_WORLD_BOSS_GET_KILLERS_INFO);
  FIELD(1, Repeated<KillerInfo>, killers);
};

/// No screen sends it, and nothing answers it.
struct C2B_WORLD_BOSS_SET_STAR : IPBData {
  MESSAGE(C2B_WORLD_BOSS_SET_STAR);
  FIELD(1, Required<int32_t>, star);
};

/// Sent as the JSON text "{}", not by its field table.
struct C2B_WORLD_BOSS_GET_TEN_SCORE : IPBData {
  MESSAGE(C2B_WORLD_BOSS_GET_TEN_SCORE);
};

/// The damage of the board's tenth place.
struct B2C_WORLD_BOSS_GET_TEN_SCORE : IPBData {
  MESSAGE(B2C_WORLD_BOSS_GET_TEN_SCORE);
  FIELD(1, Required<int32_t>, score);
};

}  // namespace dravik::PackWorldBoss

// The field tables of these records are built once, in world_boss_messages.cpp.
// clang-format off
#define DRAVIK_WORLD_BOSS_MESSAGES_RECORDS(R)                \
  R(dravik::PackWorldBoss::C2B_WORLD_BOSS_ENTRY)             \
  R(dravik::PackWorldBoss::M2C_WORLD_BOSS_BATTLE_INFO)       \
  R(dravik::PackWorldBoss::B2C_WORLD_BOSS_FINISH)            \
  R(dravik::PackWorldBoss::M2C_WORLD_BOSS_HP_UPDATE)         \
  R(dravik::PackWorldBoss::WorldBossHarm)                    \
  R(dravik::PackWorldBoss::C2B_WORLD_BOSS_INFO)              \
  R(dravik::PackWorldBoss::B2C_WORLD_BOSS_UPDATE)            \
  R(dravik::PackWorldBoss::NextBossInfo)                     \
  R(dravik::PackWorldBoss::B2C_WORLD_BOSS_INFO)              \
  R(dravik::PackWorldBoss::Heros)                            \
  R(dravik::PackWorldBoss::HarmTopllist)                     \
  R(dravik::PackWorldBoss::C2B_WORLD_BOSS_TOPLIST)           \
  R(dravik::PackWorldBoss::B2C_WORLD_BOSS_TOPLIST)           \
  R(dravik::PackWorldBoss::C2B_WORLD_BOSS_PK_HISTORY)        \
  R(dravik::PackWorldBoss::B2C_WORLD_BOSS_PK_HISTORY)        \
  R(dravik::PackWorldBoss::KillerInfo)                       \
  R(dravik::PackWorldBoss::C2B_WORLD_BOSS_GET_KILLERS_INFO)  \
  R(dravik::PackWorldBoss::B2C_WORLD_BOSS_GET_KILLERS_INFO)  \
  R(dravik::PackWorldBoss::C2B_WORLD_BOSS_SET_STAR)          \
  R(dravik::PackWorldBoss::C2B_WORLD_BOSS_GET_TEN_SCORE)     \
  R(dravik::PackWorldBoss::B2C_WORLD_BOSS_GET_TEN_SCORE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_WORLD_BOSS_MESSAGES_RECORDS);
