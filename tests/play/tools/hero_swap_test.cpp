// The designers' hero-swap test in a running battle: each asks the server for a battle of the next five heroes of the
// hero table against five opponents from it, fills a team that the table cannot with its last row, and starts again at
// its top once it has run through, saying so. On a test platform the battle screen's developer row starts it, and the
// server's battle of those heroes is played at once.

#include "battle/control/fight_control.h"
#include "battle/control/panels/fight_exit_panel.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/fight_panel.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "features/campaign/tollgate_messages.h"
#include "startup/loader/game_loader_model.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using PackTollgate::C2M_TOLLGATE_FIGHT_TEST_GEN1;

/// The ids of five rows from `first`, the last row standing in for those past the end.
Array<int32_t> FiveFrom(int first) {
  const int rows = DB::HeroBaseList.size();
  Array<int32_t> ids;
  for (int k = 0; k < fight::Battle::kLastHeroId; ++k)
    ids.push_back(DB::HeroBaseList[std::min(first + k, rows - 1)]->id);
  return ids;
}

class HeroSwap : public PlayTest {};

TEST_F(HeroSwap, WalksTheHeroTableFiveAtATimeAndStartsAgainAtItsTop) {
  ReachHome();
  StartBattle();
  WaitForPanel<FightPanel>();
  sandbox.game.On<C2M_TOLLGATE_FIGHT_TEST_GEN1>([](sandbox::Session&, const Ref<C2M_TOLLGATE_FIGHT_TEST_GEN1>&) {});
  sandbox.game.RecordRequests();

  const int rows = DB::HeroBaseList.size();
  const int turns = (rows + fight::Battle::kLastHeroId - 1) / fight::Battle::kLastHeroId;  // Through the table.
  const ExpectedErrors errors;
  for (int test = 0; test <= turns; ++test) {
    SceneTask::Run(PluginMM::fight->Battle()->Test_ChangeHeros(true, false));
    WaitUntil("the request", [&] { return sandbox.game.Requests<C2M_TOLLGATE_FIGHT_TEST_GEN1>().size() == test + 1; });
    EXPECT_EQ(errors.Count(), test + 1 < turns ? 0 : 1) << test;
  }
  const Array<Ref<C2M_TOLLGATE_FIGHT_TEST_GEN1>> asked = sandbox.game.Requests<C2M_TOLLGATE_FIGHT_TEST_GEN1>();
  for (int test = 0; test <= turns; ++test) {
    const int first = test < turns ? test * fight::Battle::kLastHeroId : 0;
    EXPECT_EQ(Array<int32_t>(*asked[test]->my_heros), FiveFrom(first)) << test;
    EXPECT_EQ(Array<int32_t>(*asked[test]->enemy_heros), FiveFrom(0)) << test << ": the opponents stay";
  }
  EXPECT_TRUE(errors.Has("所有英雄测试结束"));
}

Array<int32_t> BaseIdsOf(const Array<Ref<fight::Fighter>>& fighters) {
  Array<int32_t> ids;
  for (const auto& fighter : fighters) ids.push_back(fighter->base_id);
  return ids;
}

TEST_F(HeroSwap, TheBattleScreensDeveloperButtonPlaysTheServersBattleOfTheNextHeroes) {
  ReachHome();
  GameLoaderModel::Current()->Platform->is_test_platform = 1;
  StartBattle();
  WaitForPanel<FightPanel>();
  sandbox.game.RecordRequests();
  // The close button asks whether to give the battle up, and on a test platform shows the developers' row too.
  Tap("btn_exit");
  WaitForPanel<FightExitPanel>();
  PressBack();
  Tap("btn_change_hero");

  WaitUntil("the request", [&] { return sandbox.game.Requests<C2M_TOLLGATE_FIGHT_TEST_GEN1>().size() == 1; });
  const auto asked = sandbox.game.Requests<C2M_TOLLGATE_FIGHT_TEST_GEN1>()[0];
  EXPECT_EQ(Array<int32_t>(*asked->my_heros), FiveFrom(0));
  EXPECT_EQ(Array<int32_t>(*asked->enemy_heros), FiveFrom(0));
  WaitUntil("the test battle", [] {
    const auto battle = PluginMM::fight->Battle();
    return battle && battle->IsTestingFight && !battle->SelfFighters().empty() && !battle->GetEnemyList().empty();
  });
  const auto battle = PluginMM::fight->Battle();
  EXPECT_EQ(BaseIdsOf(battle->SelfFighters()), FiveFrom(0));
  EXPECT_EQ(BaseIdsOf(battle->GetEnemyList()), FiveFrom(0)) << "the opponents, as another player's heroes";
}

}  // namespace
}  // namespace dravik
