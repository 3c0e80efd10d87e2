// The designers' balance test, started from its settings in a battle of the development environment, against the
// server's set-ups of the line-ups of `HeroFightTest`: each pair is asked for once and played as often as the settings
// say, each time on new seeds by the board's automatic player, and the whole table is written to the log at the end,
// when the test leaves the battle.

#include "battle/debug/balance_test.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_test.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_objects.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "features/campaign/tollgate_messages.h"
#include "platform/host/host.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/session.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using PackTollgate::C2M_TOLLGATE_FIGHT_TEST_GEN;
using PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN;

// The sample's line-ups: two teams of heroes, and one of monsters in two waves.
constexpr int32_t kFirstHeroes = 1;
constexpr int32_t kMonsters = 3;
/// Hit points that no battle of a hundred rounds wears down.
constexpr int32_t kEndless = 2'000'000'000;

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

// Neither side can hurt the other, so each battle runs to the cap of a test battle's rounds: it counts a draw, and no
// win.
TEST_F(BalanceTestRun, ABattleThatRunsToTheRoundCapIsADraw) {
  sandbox.game.On<C2M_TOLLGATE_FIGHT_TEST_GEN>([](sandbox::Session& session, const auto& request) {
    const auto reply = New<M2C_TOLLGATE_FIGHT_TEST_GEN>();
    reply->team_id_1 = request->team_id_1;
    reply->team_id_2 = request->team_id_2;
    reply->fight_info = sandbox::SampleFight(1);
    for (const Ref<PackFight::FightObject>& fighter : *reply->fight_info->objs) {
      fighter->effect->attack = 0;
      fighter->effect->max_hp = kEndless;
      fighter->hp = kEndless;
    }
    session.Send(reply);
  });
  constexpr int kTimes = 2;
  Settings().team_id_1 = kFirstHeroes;
  Settings().team_id_2 = kMonsters;
  Settings().fight_times = kTimes;
  const ExpectedErrors errors;  // The table is written as errors.
  Settings().StartFightTest();
  Step();
  WaitUntil("the end of the balance test", [] { return !fight::Battle::IsFightTesting; }, 300);

  const auto& pairs = fight::BalanceTest::fight_result_list;
  ASSERT_EQ(pairs.size(), 1);
  EXPECT_EQ(pairs[0]->total_times, kTimes);
  EXPECT_EQ(pairs[0]->max_round, fight::Battle::kMaxTestRound);
  EXPECT_EQ(pairs[0]->win_times, 0);
  EXPECT_EQ(pairs[0]->peace_round, kTimes);
  EXPECT_TRUE(errors.Has("\t平局 2\t"));
}

}  // namespace
}  // namespace dravik
