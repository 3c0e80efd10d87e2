#include "features/boss/world/world_boss_model.h"

#include "features/boss/world/world_boss_messages.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace PackWorldBoss;

// A restart forgets the boss, the board and the history, which the next login brings anew; the last finish and the
// killers stay.
TEST(WorldBossModel, ARestartForgetsTheBossTheBoardAndTheHistoryAndKeepsTheFinishAndTheKillers) {
  const Ref<WorldBossModel> model = New<WorldBossModel>();
  model->boss_info = New<B2C_WORLD_BOSS_INFO>();
  model->toplist_info = New<B2C_WORLD_BOSS_TOPLIST>();
  model->history_info = New<B2C_WORLD_BOSS_PK_HISTORY>();
  model->finish_info = New<B2C_WORLD_BOSS_FINISH>();
  model->killer_info = New<B2C_WORLD_BOSS_GET_KILLERS_INFO>();
  model->OnRestart();
  EXPECT_FALSE(model->boss_info);
  EXPECT_FALSE(model->toplist_info);
  EXPECT_FALSE(model->history_info);
  EXPECT_TRUE(model->finish_info);
  EXPECT_TRUE(model->killer_info);
}

}  // namespace
}  // namespace dravik
