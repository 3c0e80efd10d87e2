// A newcomer's first stages, played as a person who does more than follow the lessons.

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "core/module/plugin_mm.h"
#include "features/arena/arena_control.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/main_city/main_city_control.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "tests/play/play.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

/// Frames that a stage's battle with its lessons takes at most.
constexpr int kBattleFrames = 40000;

class FirstStages : public PlayTest {
 protected:
  void SetUp() override {
    sandbox.newcomer = true;
    sandbox::SeedFights(1);
    Boot();
  }

  sandbox::Player player;
};

// The third stage teaches the colours and then the bonus pieces, lessons that rely on the board that the ones before
// them left. Automatic play switched on after a lesson plays on until the next lesson stops it, and a tap on it while a
// lesson waits for its move is refused; each lesson still points at moves that the board can make, and the battle is
// won.
TEST_F(FirstStages, AutomaticPlayTappedBetweenTheThirdStagesLessonsLeavesThemPlayable) {
  ASSERT_TRUE(player.PlayBattle().is_win);
  ASSERT_TRUE(player.PlayBattle().is_win);
  player.ReachBattle();
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  const Ref<FightPanel> panel = UIManager::FindPanel<FightPanel>();

  const ExpectedErrors refusals;
  int lessons = 0;
  int taps_between = 0;
  int taps_during = 0;
  int lesson_moves = 0;
  int refused = 0;
  bool in_lesson = false;
  panel->EventSupplyItems.AddLisenter(Unowned([&] { lesson_moves += in_lesson ? 1 : 0; }));
  for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd; ++frame) {
    if (std::exchange(in_lesson, battle->IsFightStudy) != in_lesson && in_lesson) ++lessons;
    const Weak<SceneObject> toggle = ClientDriver::FindNode("toggle_auto");
    const bool reachable = toggle && UIManager::IsCanInput(toggle) && panel->IsWaitAction() && !panel->IsAuto();
    const bool between = !in_lesson && lessons > taps_between;
    const bool during = in_lesson && !panel->StopAction_FightGuide && lessons > taps_during;
    if (reachable && (between || during)) {
      ClientDriver::Tap(toggle);
      ++(between ? taps_between : taps_during);
      // A lesson may have ended while the tap was made.
      if (between) EXPECT_TRUE(panel->IsAuto()) << "lesson " << lessons;
      if (during && battle->IsFightStudy) EXPECT_FALSE(panel->IsAuto()) << "lesson " << lessons;
      refused += panel->IsAuto() ? 0 : 1;
    } else {
      player.Act();
    }
  }
  ASSERT_TRUE(battle && battle->IsEnd) << "the battle held by lesson " << lessons << (panel->IsAuto() ? ", auto" : "")
                                       << (panel->StopAction_FightGuide ? ", board locked" : "")
                                       << (panel->IsWaitAction() ? ", waits for a move" : "");
  EXPECT_TRUE(battle->IsWin);
  EXPECT_EQ(lessons, 2);
  EXPECT_GE(taps_between, 1);
  EXPECT_GE(refused, 1);
  EXPECT_EQ(refusals.Count(), refused);
  EXPECT_GE(lesson_moves, 4);
}

// The opening battle is the story's: its victory leads on, and offers no second fight of it.
TEST_F(FirstStages, TheOpeningBattlesVictoryOffersNoSecondFight) {
  Ref<TollgatePassRewardPanel> rewards;
  const Ref<Object> owner = New<Object>();
  MyPanel2::OnStartShowEvent.Add(owner, [&](const Ref<MyPanel2>& panel) {
    if (const auto shown = As<TollgatePassRewardPanel>(panel)) rewards = shown;
  });
  ASSERT_TRUE(player.PlayBattle().is_win);
  for (int frame = 0; frame < kBattleFrames && !(rewards && rewards->Visible()); ++frame) player.Act();
  ASSERT_TRUE(rewards);
  EXPECT_FALSE(rewards->FindChild("btn_list/btn_next")->IsActiveSelf());
  EXPECT_TRUE(rewards->FindChild("btn_list/btn_leave")->IsActiveSelf());
}

// No one has attacked a newcomer's base: home after the opening turns to no lot, whose tip that its stage is still to
// clear would lie across the windows opened next.
TEST_F(FirstStages, HomeAfterTheOpeningTurnsToNoLotThatCannotOpenYet) {
  ASSERT_TRUE(player.PlayBattle().is_win);
  player.ReachHomeOrBoard();
  ReachHome();
  RunFor(3);
  EXPECT_FALSE(PluginMM::arena->IsBaseAttacked());
  EXPECT_EQ(PluginMM::mainCity->GetCurrentSelectBuildingBaseID(), 0);
}

}  // namespace
}  // namespace dravik
