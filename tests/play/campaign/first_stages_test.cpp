// A newcomer's first stages, played as a person who does more than follow the lessons.

#include <optional>

#include "battle/control/fight_control.h"
#include "battle/dialogs/fight_guide_panel.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "core/module/plugin_mm.h"
#include "features/arena/arena_control.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/main_city/main_city_control.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/scene/scene.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "tests/support/test.h"
#include "ui/common/notice/notice_panel.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"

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

/// Where the window says the text now, in a floating tip or in the bubble beside a button.
Array<Rect> WhereSaid(const std::string& text) {
  Array<Rect> places;
  if (const Ref<NoticePanel> notices = UIManager::FindPanel<NoticePanel>(); notices && notices->Visible()) {
    const Weak<List> list = notices->FindChild<List>("text_list");
    for (int i = 0; i < list->ItemCount(); ++i) {
      if (mygui_ext::GetText(list->GetItem(i)) == text) places.push_back(ScreenRect(*list->GetItem(i)));
    }
  }
  if (const Ref<CommonTipPanel2> bubble = UIManager::FindPanel<CommonTipPanel2>(); bubble && bubble->Visible()) {
    const Weak<SceneObject> content = bubble->FindChild("content");
    if (mygui_ext::GetText(content) == text) places.push_back(ScreenRect(*content->Parent()));
  }
  return places;
}

/// The words of the lesson's page that stands now, where they stand.
std::optional<Rect> LessonWords() {
  const Ref<FightGuidePanel> pages = UIManager::FindPanel<FightGuidePanel>();
  if (!pages || !pages->Visible()) return std::nullopt;
  for (int number = 1; number <= pages->sceneObject()->ChildCount(); ++number) {
    const Weak<SceneObject> page = pages->FindChild(Format("guide{0}", number), false, false);
    if (!page || !page->IsActiveInHierarchy()) continue;
    const Weak<SceneObject> words = mygui_ext::FindChild(page, "item/Text", false, false);
    if (words && !mygui_ext::GetText(words).empty()) return ScreenRect(*words);
  }
  return std::nullopt;
}

/// AUTO as it is drawn: its green mark shows only while it is on.
bool AutoLooksOn(const FightPanel& panel) {
  return panel.FindChild<Graphic>("toggle_auto/mark")->canvasRenderer().alpha() > 0;
}

/// The ring that marks what to tap.
constexpr int32_t kTapRing = 404124;

/// The looping effect played under that node, or under any when there is none.
bool PlaysUnder(int32_t effect_id, const Weak<SceneObject>& node = nullptr) {
  for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
    if (effect->res_id != effect_id || effect->IsExpire()) continue;
    if (!node || effect->sceneObject()->Parent() == node) return true;
  }
  return false;
}

// The third stage teaches the colours and then the bonus pieces, lessons that rely on the board that the ones before
// them left. Automatic play switched on after a lesson plays on until the next lesson stops it, and a tap on it while a
// lesson waits for its move is refused, which the window says; each lesson still points at moves that the board can
// make, and the battle is won. What the window says of AUTO leaves the words of the lesson's page clear: the floating
// tip rested over them.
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
  // The lessons of the bonus pieces ask for a tap on one.
  int rung_frames = 0;
  const std::string why = Lang::GetString("fight_auto_in_lesson");
  int said_over_a_page = 0;
  int said_over_its_words = 0;
  panel->EventSupplyItems.AddLisenter(Unowned([&] { lesson_moves += in_lesson ? 1 : 0; }));
  for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd; ++frame) {
    if (std::exchange(in_lesson, battle->IsFightStudy) != in_lesson && in_lesson) ++lessons;
    rung_frames += in_lesson && PlaysUnder(kTapRing) ? 1 : 0;
    if (const std::optional<Rect> words = LessonWords()) {
      for (const Rect& said : WhereSaid(why)) {
        ++said_over_a_page;
        said_over_its_words += said.Overlaps(*words) ? 1 : 0;
      }
    }
    const Weak<SceneObject> toggle = ClientDriver::FindNode("toggle_auto");
    const bool reachable = toggle && UIManager::IsCanInput(toggle) && panel->IsWaitAction() && !panel->IsAuto();
    const bool between = !in_lesson && lessons > taps_between;
    const bool during = in_lesson && !panel->StopAction_FightGuide && lessons > taps_during;
    if (reachable && (between || during)) {
      ClientDriver::Tap(toggle);
      ++(between ? taps_between : taps_during);
      // A lesson may have ended while the tap was made.
      if (between) EXPECT_TRUE(panel->IsAuto()) << "lesson " << lessons;
      if (during && battle->IsFightStudy) {
        EXPECT_FALSE(panel->IsAuto()) << "lesson " << lessons;
        EXPECT_FALSE(AutoLooksOn(*panel)) << "lesson " << lessons;
        // The bubble stands from the next frame on.
        RunFor(0.3);
        EXPECT_THAT(WhereSaid(why), testing::Not(testing::IsEmpty())) << "lesson " << lessons;
      }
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
  EXPECT_GT(rung_frames, 0);
  EXPECT_GT(said_over_a_page, 0);
  EXPECT_EQ(said_over_its_words, 0) << "of " << said_over_a_page << " frames";
}

// The fourth stage's bubble lesson holds the battle for a tap on a bubble: AUTO, switched on before it, goes off until
// the tap and the window says why, beside AUTO and not over the lesson's words, and the bubble wears the ring that
// marks what to tap.
TEST_F(FirstStages, TheBubbleLessonPausesAutoSayingWhyAndRingsTheBubble) {
  for (int stage = 1; stage <= 3; ++stage) ASSERT_TRUE(player.PlayBattle().is_win) << stage;
  player.ReachBattle();
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  const Ref<FightPanel> panel = UIManager::FindPanel<FightPanel>();
  const std::string why = Lang::GetString("fight_auto_in_lesson");
  ASSERT_NE(why, "{fight_auto_in_lesson}");
  const auto play_until = [&](const std::function<bool()>& goal) {
    for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd && !goal(); ++frame) player.Act();
  };
  play_until([&] { return UIManager::IsCanInput(FindNode("toggle_auto")) && panel->IsWaitAction(); });
  Tap("toggle_auto");
  ASSERT_TRUE(panel->IsAuto());
  RunFor(0.5);
  EXPECT_TRUE(AutoLooksOn(*panel));

  play_until([&] { return battle->IsFightStudy && panel->WaitingGuideClick; });
  ASSERT_TRUE(battle && battle->IsFightStudy && panel->WaitingGuideClick) << "no lesson waited for a tap";
  const Array<GridPosition> bubbles = panel->GetPaoPaoItemList();
  ASSERT_THAT(bubbles, testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(panel->IsAuto());
  EXPECT_FALSE(panel->FindChild<Toggle>("toggle_auto")->isOn());
  EXPECT_FALSE(AutoLooksOn(*panel));
  // Said beside AUTO, clear of the page's words, and still said once the page stands.
  RunFor(1);
  const std::optional<Rect> words = LessonWords();
  ASSERT_TRUE(words);
  const Array<Rect> said = WhereSaid(why);
  ASSERT_THAT(said, testing::SizeIs(1));
  EXPECT_FALSE(said[0].Overlaps(*words)) << testing::PrintToString(said[0]) << " over "
                                         << testing::PrintToString(*words);
  const Weak<SceneObject> bubble =
      BoardView::RectOf(panel->Board()->model->Item(bubbles[0].row(), bubbles[0].column()))->sceneObject();
  EXPECT_TRUE(PlaysUnder(kTapRing, bubble));

  // A tap on the bubble ends the lesson, which takes its ring away and gives the automatic play back.
  Click(CenterOf(bubble));
  RunFor(0.5);
  EXPECT_FALSE(battle->IsFightStudy);
  EXPECT_FALSE(PlaysUnder(kTapRing, bubble));
  EXPECT_TRUE(panel->IsAuto());
  EXPECT_TRUE(AutoLooksOn(*panel));
}

// A newcomer who finds AUTO off during the bubble lesson taps it, under the lesson's shade: that is the tap the lesson
// waits for, whatever it lands on, and AUTO comes back on by itself and plays the battle out.
TEST_F(FirstStages, ATapOnAutoDuringTheBubbleLessonEndsItAndAutoPlaysTheBattleOut) {
  for (int stage = 1; stage <= 3; ++stage) ASSERT_TRUE(player.PlayBattle().is_win) << stage;
  player.ReachBattle();
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  const Ref<FightPanel> panel = UIManager::FindPanel<FightPanel>();
  const auto play_until = [&](const std::function<bool()>& goal) {
    for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd && !goal(); ++frame) player.Act();
  };
  play_until([&] { return UIManager::IsCanInput(FindNode("toggle_auto")) && panel->IsWaitAction(); });
  Tap("toggle_auto");
  ASSERT_TRUE(panel->IsAuto());
  for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd && !panel->WaitingGuideClick; ++frame) Step();
  ASSERT_TRUE(battle && battle->IsFightStudy && panel->WaitingGuideClick) << "no lesson waited for a tap";
  ASSERT_THAT(panel->GetPaoPaoItemList(), testing::Not(testing::IsEmpty()));
  ASSERT_FALSE(panel->IsAuto());

  Click(CenterOf(FindNode("toggle_auto")));
  RunFor(0.5);
  EXPECT_FALSE(battle->IsFightStudy);
  EXPECT_TRUE(panel->IsAuto());
  EXPECT_TRUE(AutoLooksOn(*panel));
  for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd; ++frame) Step();
  ASSERT_TRUE(battle && battle->IsEnd) << "the battle held" << (battle->IsFightStudy ? " by a lesson" : "");
  EXPECT_TRUE(battle->IsWin);
}

// The second stage's lessons without words line up the third hero's colour, whose skill its third round's lesson asks
// for: the lesson then waits for the cast, where the hero had no energy and the lesson's page flashed and went.
TEST_F(FirstStages, TheSecondStagesThirdRoundFindsItsHeroReadyAndWaitsForItsSkill) {
  ASSERT_TRUE(player.PlayBattle().is_win);
  player.ReachBattle();
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd; ++frame) {
    if (battle->Round == 3 && battle->IsFightStudy) break;
    player.Act();
  }
  ASSERT_TRUE(battle && battle->Round == 3 && battle->IsFightStudy);
  EXPECT_TRUE(battle->GetFighter(3)->IsFullMP());
  RunFor(1.5);
  EXPECT_TRUE(battle->IsFightStudy) << "the lesson waits for the third hero's skill";
  for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd; ++frame) player.Act();
  ASSERT_TRUE(battle && battle->IsWin);
}

// The first battles, their lessons and their stories show nothing on the field that they do not explain: a healing
// spring stood there from the second round on, which no lesson names and the pieces seldom set off.
TEST_F(FirstStages, TheFirstBattlesShowNoDropThatNothingExplains) {
  for (int stage = 1; stage <= 2; ++stage) {
    player.ReachBattle();
    const Weak<fight::Battle> battle = PluginMM::fight->Battle();
    bool drop_shown = false;
    for (int frame = 0; frame < kBattleFrames && battle && !battle->IsEnd; ++frame) {
      drop_shown |= Scene::FindObject("dropbaseid_601") != nullptr;
      player.Act();
    }
    ASSERT_TRUE(battle && battle->IsWin) << stage;
    EXPECT_FALSE(drop_shown) << stage;
  }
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
