#pragma once

// Sample states of the two guild bosses, as the server would send them, for the windows' rows and tests.

#include "base/base.h"
#include "tests/ui/panels/guild/gang_boss_new_samples.h"

namespace dravik {

namespace PackGangBoss {
struct B2C_GANG_BOSS_INFO;
struct M2C_GANG_BOSS_FINISH;
}  // namespace PackGangBoss
namespace PackReward {
struct Reward;
}

namespace GangBossSamples {

/// A player in a guild, with every feature open, and the models of the bosses' room downloaded, as the game has them
/// once its download after the start is done.
void JoinAGuild();
/// The old boss's monsters and the rare boss's choir, downloaded.
void FetchBossModels();

struct OldState {
  int32_t star = 2;
  int64_t hp = 600'000;
  int32_t ends_in = 3600;  ///< From now; negative once past.
  int32_t next_in = 5400;  ///< From now.
  int32_t is_first = 0;
  int32_t times = 2;
  int rows = 3;
  int shown_monsters = 3;
};
Ref<PackGangBoss::B2C_GANG_BOSS_INFO> OldBoss(const OldState& state = {});
/// Kept as the old boss's model keeps it.
void KeepOldBoss(const OldState& state = {});
Ref<PackGangBoss::M2C_GANG_BOSS_FINISH> OldFinish(const OldState& state = {});

/// Kept with its ranking as the new boss's model keeps them, with attempts left of counter 8.
void KeepNewBoss(const NewState& state = {}, int32_t attempts_left = 2);
Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> NewFinish(const NewState& state = {}, int32_t old_evaluate = 1,
                                                         int32_t new_evaluate = 2);
/// The reward of a period, with these values and the chest and silver as its items.
Ref<PackReward::Reward> EndReward(Array<std::string> vars);

}  // namespace GangBossSamples

}  // namespace dravik
