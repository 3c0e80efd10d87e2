// The battle module's own controls, in the battle that the game begins with: speed, remembered automatic play, and a
// set-up that the fight engine refuses.

#include "battle/control/fight_control.h"
#include "battle/dialogs/fight_buff_tip_panel.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_info.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/scene.h"
#include "features/role/character_control.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "startup/loader/game_loader_model.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/controls/toggle.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

class BattleControl : public PlayTest {
 protected:
  void SetUp() override {
    EnterGame();
    StartBattle();
    panel = WaitForPanel<FightPanel>();
  }

  Ref<FightPanel> panel;
};

// What a tap or a hold hit in the scene is read from its name: a fighter's has three parts and ends in its id, a buff's
// two; a tap on nothing is a tap on no fighter. Outside a battle nothing counts.
TEST_F(BattleControl, ATapOrAHoldOnTheSceneIsReadByTheNameOfWhatItHit) {
  const Weak<ISceneBehavior> behavior = PluginMM::scene->CurrentBehavior();
  ASSERT_TRUE(behavior && behavior->NeedHandleHoldEvent());
  const auto named = [](std::string_view name) { return SceneObject::Create(name); };
  EXPECT_TRUE(behavior->TouchObject(nullptr));
  EXPECT_TRUE(behavior->TouchObject(named("fighter_obj_2")));
  EXPECT_TRUE(behavior->TouchObject(named("fighter_obj_x"))) << "fighter 0";
  EXPECT_FALSE(behavior->TouchObject(named("buff_601")));
  EXPECT_FALSE(behavior->HoldObject(nullptr));
  EXPECT_TRUE(behavior->HoldObject(named("fighter_obj_2")));
  for (const std::string_view buff : {"buff_0", "buff_x", "a_b_c_d"}) {
    EXPECT_FALSE(behavior->HoldObject(named(buff))) << buff;
    RunFor(0.2);
    EXPECT_FALSE(UIManager::FindPanel<FightBuffTipPanel>()) << buff;
  }
  EXPECT_FALSE(behavior->HoldObject(named("buff_601")));
  WaitForPanel<FightBuffTipPanel>();

  PluginMM::fight->IsFighting = false;
  EXPECT_FALSE(behavior->NeedHandleHoldEvent());
  EXPECT_FALSE(behavior->TouchObject(nullptr));
  EXPECT_FALSE(behavior->HoldObject(named("fighter_obj_2")));
  PluginMM::fight->IsFighting = true;
}

TEST_F(BattleControl, ALessonsPauseAndResumeKeepTheChosenSpeed) {
  Tap("toggle_speed_up");
  ASSERT_EQ(panel->SpeedingStatue(), SpeedState::x2);
  EXPECT_FLOAT_EQ(HostClock::TimeScale(), 1.5F);

  const struct {
    float asked, set;
  } kScales[] = {{0, 0}, {1, 1.5F}, {0.5F, 0.75F}, {0, 0}, {1, 1.5F}};
  for (const auto& scale : kScales) {
    PluginMM::fight->SetTimeScale(scale.asked);
    EXPECT_FLOAT_EQ(HostClock::TimeScale(), scale.set) << scale.asked;
  }

  Tap("toggle_speed_up");
  ASSERT_EQ(panel->SpeedingStatue(), SpeedState::x3);
  PluginMM::fight->SetTimeScale(0.5F);
  EXPECT_FLOAT_EQ(HostClock::TimeScale(), 1);
}

/// Opens or locks a feature, which a campaign stage unlocks.
void SetOpen(int32_t feature, bool open) {
  const Ref<FuncOpenInfo> info = PluginMM::funopen->model->GetInfo(feature);
  info->is_open = open;
  info->guanka_limit = 101010;  // "Shipwreck".
}

// Each tap of the speed toggle steps to the next of the speeds that are open, and then back to the normal speed; with
// none open, it stays, and says which stage opens the double speed.
TEST_F(BattleControl, TheSpeedToggleStepsThroughTheSpeedsThatAreOpen) {
  const struct {
    bool has_double, has_triple;
    Array<SpeedState> speeds;
  } kCases[] = {{true, true, {SpeedState::x2, SpeedState::x3, SpeedState::no}},
                {true, false, {SpeedState::x2, SpeedState::no}},
                {false, true, {SpeedState::x3, SpeedState::no}},
                {false, false, {SpeedState::no}}};
  const Weak<Toggle> toggle = panel->FindChild<Toggle>("toggle_speed_up");
  for (const auto& row : kCases) {
    SCOPED_TRACE(Format("{0} {1}", row.has_double, row.has_triple));
    SetOpen(OpenFuncDefs::ID_JIASU_FIGHT2, row.has_double);
    SetOpen(OpenFuncDefs::ID_JIASU_FIGHT, row.has_triple);
    for (const SpeedState speed : row.speeds) {
      Tap("toggle_speed_up");
      EXPECT_EQ(panel->SpeedingStatue(), speed);
      EXPECT_EQ(toggle->isOn(), speed != SpeedState::no);
      EXPECT_FLOAT_EQ(HostClock::TimeScale(), speed == SpeedState::x3 ? 2 : speed == SpeedState::x2 ? 1.5F : 1);
    }
  }
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("fight_pass_open", "Shipwreck"));
}

// The automatic play cannot be switched on while it is locked, which a tip says, nor during a lesson's battle.
TEST_F(BattleControl, TheAutomaticPlayIsRefusedWhileLockedOrInALesson) {
  const Weak<Toggle> toggle = panel->FindChild<Toggle>("toggle_auto");
  SetOpen(OpenFuncDefs::ID_AUTO_FIGHT, false);
  Tap("toggle_auto");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("fight_pass_open", "Shipwreck"));
  // Locked by a task, it names no stage.
  const Ref<FuncOpenInfo> lock = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_AUTO_FIGHT);
  lock->guanka_limit = 0;
  lock->task_limit = 5;
  Tap("toggle_auto");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(BaseMM::notice->LastTip(), PluginMM::funopen->GetFuncNotOpenTip(OpenFuncDefs::ID_AUTO_FIGHT));

  SetOpen(OpenFuncDefs::ID_AUTO_FIGHT, true);
  PluginMM::fight->Battle()->IsFightStudy = true;
  {
    const ExpectedErrors errors;
    Tap("toggle_auto");
    EXPECT_TRUE(errors.Has("战斗教学中，不可设置自动挂机"));
  }
  EXPECT_FALSE(toggle->isOn());

  PluginMM::fight->Battle()->IsFightStudy = false;
  Tap("toggle_auto");
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(panel->IsAuto());
  Tap("toggle_auto");
  EXPECT_FALSE(panel->IsAuto());
}

// The scene where a battle plays itself for the server starts it at the triple speed, playing automatically.
TEST_F(BattleControl, ABattleThatPlaysItselfStartsAtTripleSpeedPlayingAutomatically) {
  constexpr int32_t kSelfPlayingScene = 21016;
  EnterBattle(sandbox::SampleFight(7), kSelfPlayingScene);
  panel = WaitForPanel<FightPanel>();
  EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_HERO_TEST_FOR_SERVER);
  EXPECT_EQ(panel->SpeedingStatue(), SpeedState::x3);
  EXPECT_TRUE(panel->FindChild<Toggle>("toggle_speed_up")->isOn());
  EXPECT_TRUE(panel->IsAuto());
  EXPECT_FLOAT_EQ(HostClock::TimeScale(), 2);
}

TEST_F(BattleControl, EachCharacterRemembersItsOwnAutomaticStages) {
  // Only campaign stages are remembered.
  entity::SceneBase& scene = *PluginMM::scene->model->SceneBase;
  EXPECT_FALSE(PluginMM::fight->IsAutoPlay());
  const int32_t sort = std::exchange(scene.scene_sort_id, SceneDefs::SCENE_SORT_ID_TOLLGATE);

  entity::Character& character = *PluginMM::character->model->Character;
  const uint64_t first = character.gcid;
  const auto key = [](uint64_t gcid) { return Format("AutoPlaySceneID_{0}", gcid); };
  MyPlayerPrefs::SetString(key(first), Format("3001,x,{0}", scene.id));
  EXPECT_TRUE(PluginMM::fight->IsAutoPlay());

  character.gcid = first + 1;
  EXPECT_FALSE(PluginMM::fight->IsAutoPlay());
  PluginMM::fight->CheckSetAutoPlay(true, true);
  EXPECT_EQ(MyPlayerPrefs::GetString(key(first + 1)), Format("{0}", scene.id));
  // A loss forgets the stage, even one fought automatically.
  PluginMM::fight->CheckSetAutoPlay(false, true);
  EXPECT_EQ(MyPlayerPrefs::GetString(key(first + 1)), "");

  character.gcid = first;
  EXPECT_TRUE(PluginMM::fight->IsAutoPlay());
  PluginMM::fight->CheckSetAutoPlay(true, false);
  EXPECT_EQ(MyPlayerPrefs::GetString(key(first)), "3001,0");
  EXPECT_FALSE(PluginMM::fight->IsAutoPlay());

  scene.scene_sort_id = sort;
}

TEST_F(BattleControl, ASetUpThatTheEngineRefusesOffersOnlyTheWayOut) {
  const ExpectedErrors errors;
  const Weak<fight::Battle> first = PluginMM::fight->Battle();
  const auto set_up = sandbox::SampleFight(3);
  // The screen can show a wave without enemies, but the engine cannot play it.
  set_up->waves->back()->enemies->clear();
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::SubjectOf<sandbox::Fight>(session).set_up = set_up;
    sandbox::EnterFight(session);
  });
  WaitUntil("the box", [&] {
    return PluginMM::fight->Battle() != first && UIManager::FindPanel<CommonMessagePanel>() != nullptr;
  });
  EXPECT_TRUE(errors.Has("InitFightInfo fail ret"));
  EXPECT_TRUE(errors.Has("refused the battle's set-up"));
  EXPECT_TRUE(PluginMM::fight->IsFighting);
  const Ref<PlatformInfo> platform = GameLoaderModel::Current()->Platform;
  EXPECT_THAT(TextOf("content"),
              testing::HasSubstr(platform && platform->IsTest() ? "The fight engine refused the battle's set-up"
                                                                : "Data error, please try again!"));

  Tap("btn_group/btn1");
  WaitUntil("the way out", [] { return !PluginMM::fight->IsFighting && !PluginMM::fight->Battle(); });
}

// A set-up that names a hero without its record, or a limit without its measure, cannot be built: the box offers the
// way out, as for one that the engine refuses, and the next such battle does the same.
TEST_F(BattleControl, ASetUpMissingAHerosRecordOrItsLimitsMeasureOffersOnlyTheWayOut) {
  const struct {
    std::string_view spoiled, error;
    void (*spoil)(PackFight::M2C_FIGHT_INFO&);
  } kCases[] = {
      {"hero", "key 99 is missing", [](PackFight::M2C_FIGHT_INFO& set_up) { set_up.heros.Ensure()[1] = 99; }},
      {"limit", "is absent",
       [](PackFight::M2C_FIGHT_INFO& set_up) {
    set_up.fin_type = ToInt(fight::FinishRule::kTimeLimit);
    set_up.fin_param.reset();
  }},
  };
  for (const auto& spoiled : kCases) {
    SCOPED_TRACE(spoiled.spoiled);
    const ExpectedErrors errors;
    const Weak<fight::Battle> before = PluginMM::fight->Battle();
    const auto set_up = sandbox::SampleFight(3);
    spoiled.spoil(*set_up);
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::SubjectOf<sandbox::Fight>(session).set_up = set_up;
      sandbox::EnterFight(session);
    });
    WaitUntil("the box", [&] {
      return PluginMM::fight->Battle() != before && UIManager::FindPanel<CommonMessagePanel>() != nullptr;
    });
    EXPECT_TRUE(errors.Has(spoiled.error));
    EXPECT_FALSE(errors.Has("InitFightInfo fail ret")) << "the engine is not asked";
    Tap("btn_group/btn1");
    WaitUntil("the way out", [] { return !PluginMM::fight->IsFighting && !PluginMM::fight->Battle(); });
  }
}

}  // namespace
}  // namespace dravik
