// The battle screen's banners, its input mask and the element info, in a real battle.

#include "battle/board/fight_skill_result.h"
#include "battle/control/fight_control.h"
#include "battle/control/panels/fight_effect_panel.h"
#include "battle/director/actions/hit_display.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/hud/fight_text.h"
#include "battle/protocol/fight_info.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/fight_cut_in_effect.h"
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/defs/open_func_defs.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/clock.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "tests/play/play.h"
#include "ui/text/art/art_text.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

// Plays a real battle on a sample set-up and checks what the battle screen lays over it: the skill
// and tip banners, the input mask, the element button with its lesson, the hit numbers and the
// cut-in. The shared fixture enters the battle and waits for the player's turn before each test,
// while the achievement test enters its own. Tests call the panel or the effect classes directly,
// let a short time run, and then read visibility, alpha or text. The checks fall inside or just
// past a fade, so the RunFor lengths are bound to the durations of the effects.
class BattleOverlays : public PlayTest {
 protected:
  void SetUp() override {
    EnterGame();
    EnterBattle(set_up, sandbox::kPracticeScene);
    panel = UIManager::FindPanel<FightPanel>();
    WaitUntil("the player's turn", [&] { return panel->CanDrag(); });
    RunFor(0.2);  // The mask fades out as the turn begins.
  }

  // The set-up stays at hand after the battle has begun, because the fighters' ids are read from
  // its waves.
  const Ref<PackFight::M2C_FIGHT_INFO> set_up = sandbox::SampleFight(7);
  Ref<FightPanel> panel;
};

// Has no set-up of its own: the achievement's id must be changed after the game is entered and
// before the battle is, and BattleOverlays would already be in one.
class StageAchievement : public PlayTest {};

// A stage whose achievement the tables lack: the look-up logs it, and the achievement's button shows without its words,
// the rest of the screen set up after it, where the set-up threw there and left the switches and the war machine
// undone.
TEST_F(StageAchievement, AnAchievementWithoutItsRowIsLoggedAndTheScreenSetUpWhole) {
  constexpr int32_t kStageScene = 310001;  // a campaign stage's, whose mode names the stage's achievement
  EnterGame();
  PluginMM::tollgate->model->CurrentAchieveID = 99999;
  // Stands before the battle is entered, so that what the screen's set-up logs is counted.
  const ExpectedErrors errors;
  EnterBattle(sandbox::SampleFight(7), kStageScene);
  const Ref<FightPanel> panel = UIManager::FindPanel<FightPanel>();
  WaitUntil("the player's turn", [&] { return panel->CanDrag(); });
  // Exactly one: the missing row is reported once, and the rest of the set-up logs no error of its
  // own.
  EXPECT_EQ(errors.Count(), 1) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(errors.Has("99999"));
  EXPECT_TRUE(panel->FindChild("btn_chengjiu")->IsActiveSelf());
  EXPECT_EQ(panel->GetText("chengjiu_info/chengjiu_desc"), "");
  EXPECT_TRUE(panel->FindChild("toggle_auto")->IsActiveSelf());
}

TEST_F(BattleOverlays, ANewBannerReplacesTheOneStillShowingAndFadesInFromNothing) {
  const Weak<SceneObject> banner = panel->FindChild("skill_tips_info");
  const auto alpha = [&] { return banner->GetOrAddComponent<CanvasGroup>()->alpha; };
  panel->ShowSkillName("first");
  // Past the half-second fade-in and within the half-second hold, so the first banner is at full
  // alpha when the second replaces it.
  RunFor(0.7);
  EXPECT_TRUE(banner->IsActiveSelf());
  EXPECT_FLOAT_EQ(alpha(), 1);
  panel->ShowSkillName("second");
  RunFor(0.05);
  EXPECT_EQ(mygui_ext::GetText(banner->Find("Text")), "second");
  // A tenth of the fade-in has passed. A banner that went on from the first one's alpha would
  // still be near 1.
  EXPECT_LT(alpha(), 0.2F) << "the new banner fades in from nothing";
  // This makes 1.15 s since the second call and 1.85 s since the first. The second banner is past
  // its hold but not yet gone, and an ending left over from the first would have hidden it by now.
  RunFor(1.1);
  EXPECT_TRUE(banner->IsActiveSelf()) << "in for half a second, held for another half";
  RunFor(0.5);
  EXPECT_FALSE(banner->IsActiveSelf());
  panel->ShowBossFightTips("tip");
  RunFor(0.05);
  EXPECT_TRUE(panel->FindChild("damage_tips_info")->IsActiveSelf());
  EXPECT_FALSE(banner->IsActiveSelf()) << "the second banner is its own";
}

TEST_F(BattleOverlays, TheMaskFadesOnceForTwoCallsAndNotAtAllInABalanceTest) {
  const Weak<SceneObject> mask = panel->FindChild("not_action");
  const auto alpha = [&] { return mask->GetComponent<CanvasRenderer>()->alpha(); };
  ASSERT_FALSE(mask->IsActiveSelf());
  panel->ShowForbiddenMask(true);
  // Short enough to leave the fade under way, so that the next call meets it unfinished.
  RunFor(0.03);
  EXPECT_TRUE(mask->IsActiveSelf());
  panel->ShowForbiddenMask(true);
  RunFor(0.1);
  EXPECT_NEAR(alpha(), 0.8F, 1e-4F) << "the second call leaves the first fade to end";
  panel->ShowForbiddenMask(false);
  RunFor(0.1);
  EXPECT_FALSE(mask->IsActiveSelf());
  // Hiding a mask that is already hidden must not bring it back for another fade.
  panel->ShowForbiddenMask(false);
  RunFor(0.1);
  EXPECT_FALSE(mask->IsActiveSelf());

  fight::Battle::IsFightTesting = true;
  panel->ShowForbiddenMask(true);
  RunFor(0.1);
  // The flag is static and would outlast this battle, so it is cleared as soon as the call has had
  // its time.
  fight::Battle::IsFightTesting = false;
  EXPECT_FALSE(mask->IsActiveSelf());
}

TEST_F(BattleOverlays, ALockedElementInfoStaysHiddenUntilItsLessonShowsIt) {
  const Weak<SceneObject> button = panel->FindChild("arrtri_tips");
  const Ref<FuncOpenInfo> lock = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_KEZHI_GUANXI);
  // Keeps the lock's real state for the end of the test; the cases below write to the model's own
  // entry.
  const bool was_open = std::exchange(lock->is_open, true);
  // All four combinations: the button shows only when the function is open and the setting is on.
  const struct {
    bool open, setting, shown;
  } kCases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto& c : kCases) {
    lock->is_open = c.open;
    App::save_config->ShowYuansuInfo = c.setting;
    panel->UpdateShowYuansuInfo();
    // A failure prints the two inputs as digits, so "10" means open with the setting off.
    EXPECT_EQ(button->IsActiveSelf(), c.shown) << c.open << c.setting;
  }
  EXPECT_FALSE(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_KEZHI_GUANXI));
  // With the setting on, the lock alone hides the button, so its appearance later can come only
  // from the lesson.
  App::save_config->ShowYuansuInfo = true;
  panel->UpdateShowYuansuInfo();
  ASSERT_FALSE(button->IsActiveSelf());

  const Weak<SceneObject> chart = panel->FindChild("arrtri_study");
  panel->StartTask("lesson", panel->PlayAttribFlyEffect());
  RunFor(0.5);
  EXPECT_TRUE(chart->IsActiveSelf());
  EXPECT_TRUE(panel->WaitingGuideClick) << "the chart waits for a click";
  EXPECT_EQ(chart->transform()->LocalScale().x, 3);
  // Stands in for the player's click: the lesson waits on this flag and goes on once it is
  // cleared.
  panel->WaitingGuideClick = false;
  RunFor(0.4);
  EXPECT_FALSE(chart->IsActiveSelf());
  EXPECT_TRUE(button->IsActiveSelf()) << "the lesson ends on the button, locked or not";
  lock->is_open = was_open;
}

// Numbers show in their kind, a heal without a sign; the critical word shows once a frame however many hits it has.
TEST_F(BattleOverlays, AHitShowsItsNumberInItsKindAndTheCriticalWordOnceAFrame) {
  using enum FightAnimType;
  const Ref<fight::Fighter> enemy = PluginMM::fight->Battle()->GetFighter(set_up->waves[0]->enemies[0]);
  ASSERT_TRUE(enemy->appear);
  // Lets any texts from the battle's opening run out, since the list is shared by the whole battle
  // and must start empty.
  RunFor(2);
  const auto shown = [] {
    Array<std::string> texts;
    for (const Weak<FightText>& text : FightText::all_list) {
      // A text without a number, such as the critical word, has no such child and is listed by its
      // kind alone.
      const auto number = mygui_ext::FindChild<ArtText>(text->sceneObject(), "Text", false, false);
      texts.push_back(number ? Format("{0} {1}", text->anim_type, number->text()) : text->anim_type);
    }
    texts.Sort();
    return texts;
  };
  ASSERT_THAT(shown(), testing::IsEmpty());
  // The calls up to the check share one frame. A gain of 120 shows as "jiaxue 120" although WEAK
  // was asked for.
  fight::HitDisplay::ShowHpChangeEffect(*enemy, {.own = 120, .anim_type = WEAK});
  // The two losses are added into one number, -100 and -20 giving "default -120", with the guard
  // word as a text of its own.
  fight::HitDisplay::ShowHpChangeEffect(*enemy, {.own = -100, .retinue = -20, .anim_type = GUARD_IMG});
  fight::HitDisplay::ShowHpChangeEffect(*enemy, {.own = -120, .anim_type = CRITICAL});
  fight::HitDisplay::ShowHpChangeEffect(*enemy, {.own = -7, .anim_type = CRITICAL});
  // Two critical hits give two numbers but a single "critical_img". The list is sorted, so the
  // order of the calls does not matter here.
  EXPECT_THAT(shown(), testing::ElementsAre("critical -120", "critical -7", "critical_img", "default -120", "guard_img",
                                            "jiaxue 120"));
  RunFor(0.05);
  fight::HitDisplay::ShowHpChangeEffect(*enemy, {.own = -5, .anim_type = CRITICAL});
  // The first word is still in the list, so the new frame's word makes two.
  EXPECT_EQ(std::ranges::count_if(FightText::all_list, [](const auto& t) { return t->anim_type == "critical_img"; }), 2)
      << "a later frame shows the word again";
}

// A cut-in fades in through the picture, films the screen itself, and fades out through the picture again; a newer
// skill cuts it short in its fade-in and it fades out at once, leaving the time to its end to the skill.
TEST_F(BattleOverlays, ACutInHoldsTheClocksForItsWholeLengthAndANewerSkillCutsItShort) {
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  const std::string room = Format("cutin_{0}", battle->GetFighter(1)->res_id);
  const Weak<RawImage> image = UIManager::FindPanel<FightEffectPanel>()->GetCutInObject();
  const auto play = [&](float appear_time) {
    const auto result = New<fight::FightSkillResult>(1, 0, 0, true, battle->GetFighter(1), nullptr, nullptr, false);
    const Weak<FightCutInEffect> cut_in = SceneObject::Create("skill")->AddComponent<FightCutInEffect>();
    cut_in->StartCutIn(room, 1, 0.2F, appear_time, image, result);
    return result;
  };

  const float start = HostClock::Time();
  const auto first = play(0.3F);
  RunFor(0.1);
  ASSERT_TRUE(FightCutInEffect::CutinNow);
  // The whole length is 1 s, the 0.2 s fade-out and the 0.3 s fade-in together.
  EXPECT_NEAR(FightCutInEffect::CutinNow->end_time - FightCutInEffect::CutinNow->start_time, 1.5F, 1e-4F);
  EXPECT_NEAR(FightCutInEffect::CutinNow->start_time, start, 0.05F);
  EXPECT_TRUE(image->sceneObject()->IsActiveSelf()) << "the fade-in shows through the picture";
  const float fading_in = image->canvasRenderer().alpha();
  EXPECT_GT(fading_in, 0);
  EXPECT_LT(fading_in, 1);
  // The cut-in watches the result it was given, so setting the flag there is how a newer skill
  // interrupts it.
  first->cancel_cuting = true;
  RunFor(0.05);
  // What is left is the 1.5 s less the 0.2 s fade-out and the time already run: cut at about 0.1
  // s, some 1.2 s. The tolerance covers the frames between the flag and this reading.
  EXPECT_NEAR(first->cancel_cuting_times, 1.3F - (HostClock::Time() - start), 0.1F);
  // The fade-out follows at once, from full as it always starts.
  EXPECT_TRUE(image->sceneObject()->IsActiveSelf());
  const float fading_out = image->canvasRenderer().alpha();
  EXPECT_LT(fading_out, 1);
  RunFor(0.05);
  EXPECT_LT(image->canvasRenderer().alpha(), fading_out);
  // About 0.35 s after the cut, past the 0.2 s fade-out, yet only some 0.45 s into a cut-in that
  // would have lasted 1.5 s.
  RunFor(0.25);
  EXPECT_FALSE(FightCutInEffect::CutinNow);
  EXPECT_FALSE(image->sceneObject()->IsActiveSelf());

  const auto second = play(0);
  RunFor(0.1);
  EXPECT_FALSE(image->sceneObject()->IsActiveSelf()) << "without a fade-in it films the screen from the start";
  // Without a fade-in the length is 1.2 s, so 1.1 s falls in the fade-out, and the 0.3 s that
  // follow go past the end.
  RunFor(1);
  EXPECT_TRUE(image->sceneObject()->IsActiveSelf()) << "it fades out";
  RunFor(0.3);
  EXPECT_FALSE(FightCutInEffect::CutinNow);
  // Nothing cut this one short, so no remaining time was handed over.
  EXPECT_EQ(second->cancel_cuting_times, 0);
}

}  // namespace
}  // namespace dravik
