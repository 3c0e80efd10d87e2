// The designers' hero-swap test in a running battle: each asks the server for a battle of the next five heroes of the
// hero table against five opponents from it, fills a team that the table cannot with its last row, and starts again at
// its top once it has run through, saying so.

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "features/campaign/tollgate_messages.h"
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

}  // namespace
}  // namespace dravik
