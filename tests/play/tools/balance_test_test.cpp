// The designers' balance test, started from its settings in a battle of the development environment, against the
// server's set-ups of the line-ups of `HeroFightTest`: each pair is asked for once and played as often as the settings
// say, each time on new seeds by the board's automatic player, and the whole table is written to the log at the end,
// when the test leaves the battle.

#include "battle/debug/balance_test.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_test.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "features/campaign/tollgate_messages.h"
#include "platform/host/host.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using PackTollgate::C2M_TOLLGATE_FIGHT_TEST_GEN;

// The sample's line-ups: two teams of heroes, and one of monsters in two waves.
constexpr int32_t kFirstHeroes = 1;
constexpr int32_t kMonsters = 3;

class BalanceTestRun : public PlayTest {
 public:
  void SetUp() override {
    ReachHome();
    Host::SetEditor(true);  // The settings exist only there, pointed at each battle as it is built.
    StartBattle();
    sandbox.game.RecordRequests();
  }
  void TearDown() override { Host::SetEditor(false); }

  static FightTest& Settings() { return *FightTest::Instance(); }
};

TEST_F(BalanceTestRun, PlaysEachPairOnItsOwnSetUpAsOftenAsAskedLogsTheTableAndLeavesTheBattle) {
  {
    const ExpectedErrors errors;
    Settings().team_id_1 = kMonsters;
    Settings().StartFightTest();
    EXPECT_TRUE(errors.Has("己方必须是英雄队伍"));
    Step();
    EXPECT_FALSE(fight::Battle::IsFightTesting);
    EXPECT_TRUE(sandbox.game.Requests<C2M_TOLLGATE_FIGHT_TEST_GEN>().empty()) << "nothing asked for monsters";
  }

  constexpr int kTimes = 2;
  const Array<int32_t> weights = {1, 2, 3, 4, 5};
  Settings().team_id_1 = kFirstHeroes;
  Settings().team_id_2 = 0;
  Settings().fight_times = kTimes;
  Settings().color_weights = weights;
  const ExpectedErrors errors;
  App::config->use_local_lua = false;
  Settings().StartFightTest();
  Step();
  EXPECT_TRUE(errors.Has("启动前需要勾选main上面的use_local_lua"));
  EXPECT_FALSE(fight::Battle::IsFightTesting);
  App::config->use_local_lua = true;
  Settings().StartFightTest();
  Step();
  ASSERT_TRUE(fight::Battle::IsFightTesting);
  Settings().StartFightTest();
  EXPECT_TRUE(errors.Has("上次测试尚未结束"));
  WaitUntil("the end of the balance test", [] { return !fight::Battle::IsFightTesting; });

  Array<int32_t> opponents;
  for (const auto& request : sandbox.game.Requests<C2M_TOLLGATE_FIGHT_TEST_GEN>()) {
    EXPECT_EQ(request->team_id_1, kFirstHeroes);
    EXPECT_EQ(Array<int32_t>(*request->colors_weight), weights);
    opponents.push_back(request->team_id_2);
  }
  EXPECT_EQ(opponents, (Array<int32_t>{1, 2, kMonsters})) << "every line-up of the table, each asked for once";
  const auto& pairs = fight::BalanceTest::fight_result_list;
  ASSERT_EQ(pairs.size(), opponents.size());
  for (const auto& pair : pairs) {
    EXPECT_EQ(pair->total_times, kTimes) << pair->team_id_2;
    EXPECT_EQ(pair->total_harm_info.size(), kTimes) << pair->team_id_2;
    EXPECT_GE(pair->total_round, kTimes) << pair->team_id_2;
    EXPECT_GT(pair->combo_info.size(), 0) << pair->team_id_2;
  }
  EXPECT_TRUE(errors.Has("team 1 VS team 3,\t战斗次数 2")) << "the table";
  WaitUntil("home", [] { return IsHome(); });
}

}  // namespace
}  // namespace dravik
