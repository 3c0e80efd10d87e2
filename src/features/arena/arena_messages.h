#pragma once

#include "base/records/record_tables.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/codec/message.h"
#include "net/opcodes/modes/arena.h"
#include "net/records/character.h"
#include "net/records/reward.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}

/// The arena's ladder: the player's standing, the opponents on offer, the fights, their log and the revenges.
namespace dravik::PackArena {

/// One side of a log entry.
struct ArenaPkChInfo : IPBData {
  RECORD(ArenaPkChInfo);
  FIELD(1, Optional<int32_t>, icon);
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Ref<PackCharacter::CharacterAppearBase>, appear);
};

/// One side's outcome in a log entry; losses are negative.
struct ArenaPkResult : IPBData {
  RECORD(ArenaPkResult);
  FIELD(1, Optional<int32_t>, score);
  FIELD(2, Optional<int32_t>, level);
  FIELD(3, Optional<int32_t>, silver);
  FIELD(4, Optional<int32_t>, iron);
  FIELD(5, Optional<int32_t>, course);
  FIELD(6, Repeated<int32_t>, hero_ids);
  FIELD(7, Repeated<int32_t>, levels);  ///< In the order of `hero_ids`.
  FIELD(8, Optional<int32_t>, fc);
  FIELD(9, Optional<int32_t>, arena_level);
  FIELD(10, Optional<int32_t>, new_score);
};

/// The player's own standing.
struct ChArenaInfo : IPBData {
  RECORD(ChArenaInfo);
  FIELD(1, Required<int32_t>, arena_level);  ///< A row of `ArenaLevel`; below 1 is unranked.
  FIELD(2, Required<int32_t>, rank);
  FIELD(3, Required<int32_t>, score);
  FIELD(5, Required<int32_t>, id);  ///< The arena id that log entries carry as attacker or attacked.
  FIELD(6, Optional<int32_t>, max_arena_level);
};

/// One hero of an opponent's defence.
struct EnemyHeroBase : IPBData {
  RECORD(EnemyHeroBase);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, level);
  FIELD(3, Optional<int32_t>, ch_hero_id);

  /// Copied from the opponent before its heroes are listed, so that a tap can tell a robot and find the owner. Never
  /// on the wire.
  int32_t is_robot = 0;
  std::string unique_key;
};

/// What a fight against an opponent gives.
struct ArenaReward : IPBData {
  RECORD(ArenaReward);
  FIELD(1, Required<int32_t>, silver);
  FIELD(2, Required<int32_t>, iron);
  FIELD(3, Required<int32_t>, win_score);
  FIELD(4, Required<int32_t>, lose_score);
  FIELD(5, Optional<int32_t>, course);  ///< None when absent or below 1.
};

/// One opponent on offer.
struct ArenaEnemy : IPBData {
  RECORD(ArenaEnemy);
  FIELD(1, Required<int32_t>, id);  ///< Its arena id, which the attack carries back.
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Required<int32_t>, arena_level);
  FIELD(4, Required<int32_t>, rank);
  FIELD(5, Required<int32_t>, score);
  FIELD(6, Required<int32_t>, fight_capacity);
  FIELD(7, Repeated<EnemyHeroBase>, hero_bases);
  FIELD(8, Optional<int32_t>, is_robot);  ///< 1: made by the server, its heroes cannot be inspected.
  FIELD(9, Required<Ref<ArenaReward>>, reward);
  FIELD(12, Required<std::string>, unique_key);
  FIELD(13, Required<int32_t>, timestamp);  ///< The attack carries it back.
  FIELD(14, Ref<PackCharacter::CharacterAppearBase>, appear);
};

struct ArenaOverDayRewards : IPBData {
  RECORD(ArenaOverDayRewards);
  FIELD(1, Required<int32_t>, next_tm);
};

struct C2M_ARENA_GET_ARENA_INFO : IPBData {
  MESSAGE(C2M_ARENA_GET_ARENA_INFO);
};

struct M2C_ARENA_GET_ARENA_INFO : IPBData {
  MESSAGE(M2C_ARENA_GET_ARENA_INFO);
  FIELD(1, Ref<ChArenaInfo>, arena);
  FIELD(2, Repeated<ArenaEnemy>, enemies);
  FIELD(5, Ref<ArenaOverDayRewards>, over_day_rewards);
};

struct C2M_ARENA_FETCH_OVER_DAY_REWARD : IPBData {
  MESSAGE(C2M_ARENA_FETCH_OVER_DAY_REWARD);
};

struct M2C_ARENA_FETCH_OVER_DAY_REWARD : IPBData {
  MESSAGE(M2C_ARENA_FETCH_OVER_DAY_REWARD);
  FIELD(1, Required<Ref<ArenaOverDayRewards>>, over_day_rewards);
};

/// New opponents, paid in silver or with a refresh ticket; the next 4955 brings them.
struct C2M_ARENA_REFRESH : IPBData {
  MESSAGE(C2M_ARENA_REFRESH);
  FIELD(1, Optional<bool>, use_ticket);
};

/// The log entry that a revenge answers, copied from it.
struct FanjiInfo : IPBData {
  RECORD(FanjiInfo);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, attacker_id);
  FIELD(3, Required<int32_t>, timestamp);
  FIELD(4, Required<std::string>, md5);
  FIELD(5, Required<int32_t>, random);
};

/// An attack; 4953 sets the battle up and 4959 ends it.
struct C2M_ARENA_START_PK : IPBData {
  MESSAGE(C2M_ARENA_START_PK);
  FIELD(1, Required<int32_t>, arena_id);
  FIELD(2, Optional<int32_t>, zhenrong_id);
  FIELD(3, Ref<FanjiInfo>, fanji);
  FIELD(4, Optional<int32_t>, timestamp);  ///< The opponent's `timestamp`.
  FIELD(5, Optional<bool>, refight);
};

/// One listed opponent's new state, matched by `id`.
struct M2C_ARENA_ENEMY_INFO_UPDATE : IPBData {
  MESSAGE(M2C_ARENA_ENEMY_INFO_UPDATE);
  FIELD(1, Required<Ref<ArenaEnemy>>, enemy);
};

struct M2C_ARENA_FIGHT_INFO : IPBData {
  MESSAGE(M2C_ARENA_FIGHT_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

/// A standing before or after a fight.
struct ArenaBattleResult : IPBData {
  RECORD(ArenaBattleResult);
  FIELD(1, Required<int32_t>, arena_level);
  FIELD(2, Required<int32_t>, score);
};

/// The re-fights after a defeat.
struct Refight : IPBData {
  RECORD(Refight);
  FIELD(1, Optional<int32_t>, refight_times);      ///< Used.
  FIELD(2, Optional<int32_t>, fight_total_times);  ///< Allowed in all.
};

struct M2C_ARENA_BATTLE_FIN : IPBData {
  MESSAGE(M2C_ARENA_BATTLE_FIN);
  FIELD(1, Required<int32_t>, end_type);  ///< 1 the player won, anything else lost.
  FIELD(2, Required<Ref<ArenaBattleResult>>, old_dt);
  FIELD(3, Required<Ref<ArenaBattleResult>>, new_dt);
  FIELD(5, Repeated<PackReward::RewardEquipItem>, equips);
  FIELD(6, Optional<bool>, is_first_reach_lv);
  FIELD(7, Ref<Refight>, refight);
};

/// One entry of the fight log.
struct ArenaPkLog : IPBData {
  RECORD(ArenaPkLog);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, attacker_id);
  FIELD(3, Required<int32_t>, attacked_id);
  FIELD(4, Required<int32_t>, is_win);  ///< 1 the attacker won, 2 lost.
  FIELD(5, Ref<ArenaPkChInfo>, attacker_info);
  FIELD(6, Ref<ArenaPkChInfo>, attacked_info);
  FIELD(7, Ref<ArenaPkResult>, attacker_result);
  FIELD(8, Ref<ArenaPkResult>, attacked_result);
  FIELD(9, Required<int32_t>, timestamp);  ///< Server seconds.
  FIELD(10, Required<std::string>, md5);
  FIELD(11, Required<int32_t>, random);
  FIELD(12, Optional<std::string>, replay_id);  ///< Empty or absent: no replay.
};

/// The player's log state: unread attacks while `readed_pklog` < `last_attacked`, both log ids.
struct M2C_ARENA_CH_LOG_INFO : IPBData {
  MESSAGE(M2C_ARENA_CH_LOG_INFO);
  FIELD(1, Required<int32_t>, last_attacked);
  FIELD(2, Required<int32_t>, last_log);
  FIELD(3, Required<int32_t>, readed_pklog);
  FIELD(4, Repeated<int32_t>, revenges);  ///< Entries already revenged.
};

/// Answered by 4961, which has no record.
struct C2M_ARENA_MARK_READED : IPBData {
  MESSAGE(C2M_ARENA_MARK_READED);
  FIELD(1, Required<int32_t>, readed_pklog);
};

struct C2M_ARENA_GET_PK_LOG : IPBData {
  MESSAGE(C2M_ARENA_GET_PK_LOG);
  FIELD(1, Required<int32_t>, timestamp);
};

struct M2C_ARENA_GET_PK_LOG : IPBData {
  MESSAGE(M2C_ARENA_GET_PK_LOG);
  FIELD(1, Repeated<ArenaPkLog>, pk_logs);
};

struct C2M_ARENA_GET_TARGET_ARENA_INFO : IPBData {
  MESSAGE(C2M_ARENA_GET_TARGET_ARENA_INFO);
  FIELD(1, Required<int32_t>, arena_id);  ///< A log entry's `attacker_id`.
};

struct M2C_ARENA_GET_TARGET_ARENA_INFO : IPBData {
  MESSAGE(M2C_ARENA_GET_TARGET_ARENA_INFO);
  FIELD(1, Required<Ref<ArenaEnemy>>, arena);
};

struct C2M_ARENA_VIEW_OTHERS : IPBData {
  MESSAGE(C2M_ARENA_VIEW_OTHERS);
  FIELD(1, Optional<std::string>, unique_key);
  FIELD(2, Optional<int32_t>, arena_id);
};

/// Another player's profile, the answer to `C2B_CHARACTERS_VIEW_OTHER`, whose mode, type and window flag it echoes.
struct M2C_ARENA_VIEW_OTHERS : IPBData {
  MESSAGE(M2C_ARENA_VIEW_OTHERS);
  FIELD(1, Required<int32_t>, arena_level);
  FIELD(2, Required<int32_t>, rank);
  FIELD(3, Required<int32_t>, score);
  FIELD(4, Required<std::string>, unique_key);  ///< The player viewed.
  FIELD(5, Required<int32_t>, arena_id);
  FIELD(6, Ref<PackZhenRong::ZhenRongContainHeros>, other);
  FIELD(8, Optional<std::string>, nick);
  FIELD(9, Optional<int32_t>, level);
  FIELD(11, Optional<int32_t>, head_id);
  FIELD(12, Ref<PackCharacter::CharacterAppearBase>, appear);
  FIELD(13, Ref<PackZhenRong::ZhenRongContainHerosNew>, other_new);
  FIELD(14, Optional<int32_t>, wanfa_id);
  FIELD(15, Optional<int32_t>, zhenrong_type);
  FIELD(16, Optional<bool>, show_panel);
};

}  // namespace dravik::PackArena

// The field tables of these records are built once, in arena_messages.cpp.
// clang-format off
#define DRAVIK_ARENA_MESSAGES_RECORDS(R)                  \
  R(dravik::PackArena::ArenaPkChInfo)                     \
  R(dravik::PackArena::ArenaPkResult)                     \
  R(dravik::PackArena::ChArenaInfo)                       \
  R(dravik::PackArena::EnemyHeroBase)                     \
  R(dravik::PackArena::ArenaReward)                       \
  R(dravik::PackArena::ArenaEnemy)                        \
  R(dravik::PackArena::ArenaOverDayRewards)               \
  R(dravik::PackArena::C2M_ARENA_GET_ARENA_INFO)          \
  R(dravik::PackArena::M2C_ARENA_GET_ARENA_INFO)          \
  R(dravik::PackArena::C2M_ARENA_FETCH_OVER_DAY_REWARD)   \
  R(dravik::PackArena::M2C_ARENA_FETCH_OVER_DAY_REWARD)   \
  R(dravik::PackArena::C2M_ARENA_REFRESH)                 \
  R(dravik::PackArena::FanjiInfo)                         \
  R(dravik::PackArena::C2M_ARENA_START_PK)                \
  R(dravik::PackArena::M2C_ARENA_ENEMY_INFO_UPDATE)       \
  R(dravik::PackArena::M2C_ARENA_FIGHT_INFO)              \
  R(dravik::PackArena::ArenaBattleResult)                 \
  R(dravik::PackArena::Refight)                           \
  R(dravik::PackArena::M2C_ARENA_BATTLE_FIN)              \
  R(dravik::PackArena::ArenaPkLog)                        \
  R(dravik::PackArena::M2C_ARENA_CH_LOG_INFO)             \
  R(dravik::PackArena::C2M_ARENA_MARK_READED)             \
  R(dravik::PackArena::C2M_ARENA_GET_PK_LOG)              \
  R(dravik::PackArena::M2C_ARENA_GET_PK_LOG)              \
  R(dravik::PackArena::C2M_ARENA_GET_TARGET_ARENA_INFO)   \
  R(dravik::PackArena::M2C_ARENA_GET_TARGET_ARENA_INFO)   \
  R(dravik::PackArena::C2M_ARENA_VIEW_OTHERS)             \
  R(dravik::PackArena::M2C_ARENA_VIEW_OTHERS)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ARENA_MESSAGES_RECORDS);
