/*
 * Tests the parts of a battle that work without a fight: ground geometry, a battle with no wave,
 * colour counters, replay text, the balance report and step debugging. The ground tests create
 * their own scene objects, since a ground is found by its spot's name. ExpectedErrors must exist
 * before the call whose log lines it is asked about. The balance list and the step debugging
 * switch are static, so tests put them back for the ones that follow.
 */
#include "battle/control/fight_control.h"
#include "battle/debug/balance_test.h"
#include "battle/director/battle.h"
#include "battle/director/ground_info.h"
#include "battle/replay/replay_recording.h"
#include "core/task/task.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"

namespace dravik::fight {
namespace {

using Ground = FrameTest;

TEST_F(Ground, LiesAroundItsSpotAndTurnsWithIt) {
  const Weak<Transform> spot = SceneObject::Create("spot02")->transform();
  spot->SetPosition({10, 2, 30});
  const auto distance = [](int pos, int body_size, int column_offset, Vector3 expected) {
    return glm::distance(GroundInfo::AtSpot(2)->CellPosition(FieldPosition(pos), body_size, column_offset), expected);
  };
  // Columns are 1.125 wide and the spot lies between columns 4 and 5, so column 1 is 3.5 * 1.125 =
  // 3.9375 away. Row 6, column 1 and row 10, column 8 lie opposite each other.
  EXPECT_LT(distance(61, 1, 0, {10 - 6.52F, 2, 30 + 3.9375F}), 1e-4);
  EXPECT_LT(distance(108, 1, 0, {10 + 6.52F, 2, 30 - 3.9375F}), 1e-4);
  // Column 6 moved by -2 is 4, and a body two columns wide then covers 4 and 5, whose middle is
  // the spot itself.
  EXPECT_LT(distance(86, 2, -2, {10, 2, 30}), 1e-4);

  spot->SetRotation(glm::angleAxis(kPi, Vector3(0, 1, 0)));
  // Half a turn about the vertical axis flips the sign of both offsets and keeps the height.
  EXPECT_LT(distance(61, 1, 0, {10 + 6.52F, 2, 30 - 3.9375F}), 1e-4);

  const ExpectedErrors errors;
  EXPECT_FALSE(GroundInfo::AtSpot(3));
  EXPECT_TRUE(errors.Has("can not find center object spot03!"));
}

// A battle that is not set up yet: no team, no wave; its board log keeps the last lines, oldest first.
TEST_F(Ground, ABattleBeforeItsFirstWaveHasNoFighterAndKeepsTheLastBoardLines) {
  const Weak<Battle> battle = SceneObject::Create("__battle")->AddComponent<Battle>();
  // Even with this flag on, a battle without a wave must not report its last boss as dead.
  battle->BossDeadFinish = true;
  EXPECT_FALSE(battle->GetFighter(1));
  EXPECT_FALSE(battle->GetFighter(6));
  EXPECT_TRUE(battle->GetEnemyList().empty());
  EXPECT_FALSE(battle->IsAllCurrentWaveEnemyDead());
  EXPECT_FALSE(battle->IsAllEnemyDead());
  EXPECT_FALSE(battle->IsLastBossDead());
  EXPECT_TRUE(battle->IsSelfAllDead()) << "an empty team";

  battle->Round = 3;
  battle->AddTrimatchStartRoundLog();
  battle->AddTrimatchSkillLog(2, 1001);
  EXPECT_EQ(battle->GetTrimatchLog(), "round 3, pack_seq_id 1\nplay skill id 2, skillid 1001\n");
  for (int line = 1; line <= 30; ++line) battle->AddTrimatchLog(ToText(line));
  std::string last;
  // Of the 32 lines written, 21 stay, 10 to 30; the two from the start of the round are among
  // those dropped.
  for (int line = 10; line <= 30; ++line) last += ToText(line) + "\n";
  EXPECT_EQ(battle->GetTrimatchLog(), last);
}

// The wave preview asked for before a wave stands has nothing to load into.
TEST_F(Ground, AWavePreviewBeforeAnyWaveIsToldToWait) {
  const Weak<Battle> battle = SceneObject::Create()->AddComponent<Battle>();
  const ExpectedErrors errors;
  EXPECT_FALSE(battle->Test_LoadWave(1));
  // The message asks the user to try again later.
  EXPECT_TRUE(errors.Has("请稍后再试"));
}

TEST(ColorCounters, EachColorCountersExactlyOne) {
  std::vector<int> pairs;
  for (int attack = 1; attack <= 5; ++attack) {
    for (int target = 0; target <= 6; ++target) {
      // A pair is written as two digits, so 13 means that colour 1 counters 3. Colours 1, 3 and 2
      // form a ring, 4 and 5 counter each other, and targets 0 and 6 are countered by none.
      if (FightControl::IsColorKezhi(attack, target)) pairs.push_back(attack * 10 + target);
    }
  }
  EXPECT_THAT(pairs, testing::ElementsAre(13, 21, 32, 45, 54));
  const ExpectedErrors errors;
  EXPECT_FALSE(FightControl::IsColorKezhi(0, 0));
  EXPECT_TRUE(errors.Has("error color 0"));
}

TEST(ReplayText, IsTakenWholeOrNotAtAll) {
  // One bad unit spoils the whole text, even after a good one as in "1|4461*|4461*abc". A text
  // without any unit, such as "21002||", is refused as well.
  for (const char* text :
       {"", "21002", "21002||", "1|4461*|4461*abc", "1|4461", "1|x*", "1|-1*", "1|4461*0g", "1|4461*-1"}) {
    EXPECT_FALSE(ReplayRecording::Parse(text)) << text;
  }
  const Optional<ReplayRecording> recording = ReplayRecording::Parse("arena|4469*||4461*|");
  // A scene that is not a number gives id 0 and is no failure. The empty stretches between the
  // bars are skipped, which leaves two units.
  EXPECT_EQ(recording->scene_id, 0);
  ASSERT_EQ(recording->units.size(), 2);
  EXPECT_EQ(recording->units[1].op_code, 4461);
  // Nothing after the star means a unit without a pack.
  EXPECT_FALSE(recording->units[1].pack);
}

Ref<FightTestResultEntity> TestedPair(int32_t team_id_2, int total_round, int total_times) {
  const auto pair = New<FightTestResultEntity>();
  pair->team_id_1 = 1;
  pair->team_id_2 = team_id_2;
  pair->fight_count = 3;
  pair->total_round = total_round;
  pair->total_times = total_times;
  return pair;
}

TEST(BalanceTestDump, AveragesTheRoundsAndListsCombosAndHarmsAlsoForAPairNeverPlayed) {
  // Puts the static list back when the test ends.
  const ScopedValue restored(BalanceTest::fight_result_list, BalanceTest::fight_result_list);
  const auto played = TestedPair(2, 250, 3);
  played->win_times = 2;
  played->peace_round = 1;
  // Given with 4 first, the combos are listed from the lowest; the harm lists are joined into one
  // row.
  played->combo_info = {{4, 2}, {3, 5}};
  played->total_harm_info = {{10, 20}, {30}};
  BalanceTest::fight_result_list = Array{played, TestedPair(3, 0, 0)};
  const ExpectedErrors errors;
  BalanceTest::DumpFightTestResult();
  EXPECT_THAT(errors.Lines(),
              testing::ElementsAre(testing::EndsWith(
                  "combo统计:team 1 VS team 2,\t战斗次数 3\t胜利 2 \t平局 1\t平均战斗回合 83\t总回合 250\n"
                  "combo3 次数5,combo4 次数2,\n 10,20,30"
                  "combo统计:team 1 VS team 3,\t战斗次数 3\t胜利 0 \t平局 0\t平均战斗回合 0\t总回合 0\n\n ")));
}

TEST(BalanceTestDump, IsWrittenAHundredPairsAtATimeAndNotAtAllWithoutARun) {
  const ScopedValue restored(BalanceTest::fight_result_list, BalanceTest::fight_result_list);
  {
    const ExpectedErrors errors;
    // With no run there is no list, and nothing may be logged. This holds because the other test
    // restores what it replaced.
    BalanceTest::DumpFightTestResult();
    EXPECT_EQ(errors.Count(), 0);
  }
  BalanceTest::fight_result_list = decltype(BalanceTest::fight_result_list)::Make();
  for (int i = 0; i < 150; ++i) BalanceTest::fight_result_list->push_back(TestedPair(i, 1, 1));
  const ExpectedErrors errors;
  BalanceTest::DumpFightTestResult();
  ASSERT_EQ(errors.Count(), 2);
  // The first line takes teams 0 to 99, so the second starts with team 100.
  EXPECT_THAT(errors.Lines()[1], testing::StartsWith("combo统计:team 1 VS team 100,"));
}

// Step debugging holds each step of the board's animation until the next is asked for, and then the step after it; an
// ask while no step waits is not kept, and with step debugging off no step waits.
TEST(StepWait, HoldsEachStepUntilTheNextIsAskedForWhileStepDebuggingIsOn) {
  // One update is enough to finish a step that does not wait, so IsDone tells whether the step is
  // held.
  const auto step = [] {
    const auto task = New<Task>(false);
    task->Start(Battle::_DebugWaiting());
    task->Update();
    return task;
  };
  EXPECT_TRUE(step()->IsDone()) << "off";

  Battle::StartOneStepDebug();
  const Ref<Task> first = step();
  EXPECT_FALSE(first->IsDone());
  Battle::DebugNextStep();
  first->Update();
  EXPECT_TRUE(first->IsDone());

  Battle::DebugNextStep();  // Between the steps.
  const Ref<Task> second = step();
  EXPECT_FALSE(second->IsDone()) << "the next step waits in turn";
  // Switching off releases the step that is waiting, and also leaves the static switch off for
  // later tests.
  Battle::StopOnStepDebug();
  second->Update();
  EXPECT_TRUE(second->IsDone());
  EXPECT_TRUE(step()->IsDone()) << "off again";
}

}  // namespace
}  // namespace dravik::fight
