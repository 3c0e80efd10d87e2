#pragma once

// Sample states of a guild war, as the server would send them, for the war's windows and their tests. The own guild
// is the sample "Salt Wardens" (7001) of the own-guild sample, the enemy "Ember Court" (7002).

#include "base/base.h"

namespace dravik {

namespace PackGangWar {
struct B2C_FIGHT_RECORD_INFOS;
struct B2C_GANG_SCORE_INFO_LIST;
struct B2C_GANG_WAR_ENTER_INFO;
struct B2C_GANG_WAR_FIGHT_RESULT;
struct B2C_GANG_WAR_OCCUPY_INFO;
struct B2C_GANG_WAR_RANK;
struct B2C_GANG_WAR_VIEW_OCCUPY;
struct GangWarFightInfo;
struct OccupyInfo;
}  // namespace PackGangWar
namespace PackReward {
struct Reward;
}

namespace GangWarSamples {

inline constexpr int32_t kOwnGang = 7001;
inline constexpr int32_t kEnemyGang = 7002;

struct Stronghold {
  int32_t id = 1;
  int32_t gang_id = kEnemyGang;
  int32_t job = 1;
  int32_t type = 1;  ///< Free, under attack, fallen.
  bool locked = false;
  int heroes = 5;
  std::string uk;  ///< The defender's key; empty gives one of the id.
};
Ref<PackGangWar::OccupyInfo> Occupy(const Stronghold& s);
/// A side of `n` strongholds, the third of them (from 1) its master.
SharedArray<Ref<PackGangWar::OccupyInfo>> Side(int32_t gang_id, int n);

struct War {
  int32_t stage = 2;
  int32_t is_apply = 1;
  bool enemy = true;
  int32_t own_score = 1500;
  int32_t enemy_score = 500;
  int32_t ends_in = 1800;
  int32_t buff_id = 1;
  int32_t cycle = 3;
};
Ref<PackGangWar::B2C_GANG_WAR_ENTER_INFO> EnterInfo(const War& war = {});
/// Both sides, and the four latest fights.
Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO> OccupyInfo(int own = 7, int enemy = 10);
/// The player master of the sample guild, the war's state and its strongholds kept as the model keeps them.
void KeepWar(const War& war = {}, int own = 7, int enemy = 10);

Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY> ViewOccupy(int32_t gang_id = kEnemyGang);
/// A fight of `score`, of the own guild's attacker when `own_attack`.
Ref<PackGangWar::GangWarFightInfo> Fight(int32_t id, bool own_attack, int32_t score);
Ref<PackGangWar::B2C_FIGHT_RECORD_INFOS> Records(int n);
Ref<PackGangWar::B2C_GANG_SCORE_INFO_LIST> Scores();
Ref<PackGangWar::B2C_GANG_WAR_RANK> Rank(int32_t own_score, Optional<int32_t> enemy_score);
Ref<PackGangWar::B2C_GANG_WAR_FIGHT_RESULT> Finish(bool win);
/// The war's end reward of the other rewards: cycle 3 of the own guild, with three items.
Ref<PackReward::Reward> EndReward();

}  // namespace GangWarSamples
}  // namespace dravik
