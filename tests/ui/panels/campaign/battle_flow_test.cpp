/*
 * Shows the windows, banners and layers of a battle with no battle running, and checks how each
 * behaves by itself. The rows build one window and hand it back; the tests show one, wait for it,
 * tap it or let time run, and then read its nodes, texts and clips. The windows take the scene,
 * the stage and the settings from state shared by the whole program, so a test sets these before
 * it shows the window. Changes to the clock's speed, the screen's size and the camera's share are
 * undone by scope guards, even when an assertion ends the test early.
 */
#include "battle/control/fight_control.h"
#include "battle/control/panels/fight_effect_panel.h"
#include "battle/control/panels/fight_exit_panel.h"
#include "battle/control/panels/fight_reconnect_status_panel.h"
#include "battle/control/panels/fight_result_panel.h"
#include "battle/control/panels/fight_setting_panel.h"
#include "battle/control/panels/scene_capture_panel.h"
#include "battle/dialogs/fighter_tips_panel.h"
#include "battle/director/battle.h"
#include "battle/hud/fight_text_panel.h"
#include "battle/replay/replay_tips_panel.h"
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_control.h"
#include "features/story/scenario_control.h"
#include "net/dispatch/network.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/render/textures/render_texture.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "sandbox/server/game/game_server.h"
#include "tests/support/pixels.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/widgets/controls/slider.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/image/raw_image.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using Result = FightResultPanel::ResultType;

PANEL_ROW(FightExitPanel) { return ShowNew<FightExitPanel>(); }
PANEL_ROW(FightSettingPanel) { return ShowNew<FightSettingPanel>(); }
PANEL_ROW(FightReconnectStatusPanel) { return ShowNew<FightReconnectStatusPanel>(); }
PANEL_ROW(FightEffectPanel) { return ShowNew<FightEffectPanel>(); }
PANEL_ROW(SceneCapturePanel) { return ShowNew<SceneCapturePanel>(); }
// The second argument tells whether the banner closes itself: the win goes by itself, while the
// defeat in the next row stays until it is closed.
PANEL_ROW(FightResultPanel) { return FightResultPanel::ShowResult(Result::win, true); }
PANEL_ROW(FightResultPanel_Defeat) { return FightResultPanel::ShowResult(Result::lose, false); }
PANEL_ROW(ReplayTipsPanel) { return ShowNew<ReplayTipsPanel>(); }
// The text and the picture are put on a panel that is already shown, hence the wait inside the
// row. Each has its own place, so that both can be seen at once.
PANEL_ROW(FightTextPanel) {
  const auto panel = ShowNew<FightTextPanel>();
  Panels::WaitUntilShown(panel);
  panel->PlayArtText(400, 600, FightAnimType::STRONG, "-1290");
  panel->PlayImage(700, 500, FightAnimType::MISS_IMG);
  return panel;
}

using BattleDialogs = Panels;

// The back key must close neither banner. After three more seconds the one shown with `true` is
// gone and the one shown with `false` still stands, which is why the expected state is the
// negation of `auto_close`.
TEST_F(BattleDialogs, ABannerClosesItselfOnlyWhenAskedTo) {
  for (const bool auto_close : {true, false}) {
    const auto banner = FightResultPanel::ShowResult(Result::lose, auto_close);
    WaitUntilShown(banner);
    PressBack();
    EXPECT_TRUE(banner->IsShow());
    RunFor(3);
    EXPECT_EQ(banner->IsShow(), !auto_close);
  }
}

// Each banner shows alone with its own clip; the shade comes and goes with a banner that closes itself, and stands
// still under one that stays.
TEST_F(BattleDialogs, EachBannerPlaysItsOwnClipAndOnlyOneThatClosesItselfItsShade) {
  const struct {
    Result type;
    bool auto_close;
    std::string_view shown, clip;
  } kCases[] = {{Result::win, true, "win", "victory_show"},
                {Result::end, false, "end", "victory_show"},
                {Result::lose, true, "lose", "defeat_show_always"},
                {Result::lose, false, "lose", "defeat_show"}};
  // The same loser's banner comes twice, since its clip depends on `auto_close`:
  // `defeat_show_always` when it closes itself, `defeat_show` when it stays. The `end` banner has
  // a node of its own but plays the winner's clip.
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.clip);
    const auto banner = FightResultPanel::ShowResult(row.type, row.auto_close);
    // Waits only until the banner is visible, because the clips are checked while they still play.
    WaitUntil("the banner", [&] { return banner->Visible(); });
    for (const std::string_view name : {"win", "lose", "end"}) {
      EXPECT_EQ(banner->FindChild(name)->IsActiveSelf(), name == row.shown) << name;
    }
    EXPECT_TRUE(banner->FindChild(row.shown)->GetComponent<ClipPlayer>()->IsPlaying(row.clip));
    EXPECT_EQ(banner->FindChild("bg")->GetComponent<ClipPlayer>()->IsPlaying("fight_bg_show"), row.auto_close);
    // A banner that stays has to be closed by hand, and the second lets it leave before the next
    // row looks for nodes of the same names.
    FightResultPanel::CloseResult();
    RunFor(1);
  }
}

// Outside a battle, what the rest of the game asks of it is passed nowhere; three of the asks say so.
TEST_F(BattleDialogs, WithoutABattleItsControlPassesNothingOn) {
  // The calls fall into two groups: those that do nothing silently come first, then the three that
  // log an error. The count of 0 between them keeps the groups apart, so a call moved from one to
  // the other changes what is expected.
  FightControl& control = *PluginMM::fight;
  // Everything below rests on there being no battle, so the test stops here if one is left.
  ASSERT_FALSE(control.Battle());
  // A replay's scene, whose battles the server does not follow.
  (PluginMM::scene->model->SceneBase = New<entity::SceneBase>())->scene_sort_id = SceneDefs::SCENE_SORT_ID_REPLAY;
  const ExpectedErrors errors;
  control.FightEnd_Quit(1, 30);
  control.FightFail_ByLeave();
  control.LeaveFight_GangBoss();
  control.CheckFightEnd_Reonline();
  control.OnNetworkMaintain();
  control.SetEnemyHeadVisable(true);
  control.OnClickFighterObject(1);
  control.OnHoldFighterObject(1);
  control.DEBUG_ReInitGrid();
  control.SetShowGrid(true);
  EXPECT_FALSE(control.InMoveColumnFight());
  EXPECT_TRUE(control.NeedServerVerify());
  EXPECT_EQ(errors.Count(), 0);

  control.ReliveSelfTeam(1, 2, 3, 4);
  control.AddFightBufferByScenario(5, 6);
  // `HideFighters` is a task, so some time has to run before its error can be counted with the
  // other two.
  Task::Run(control.HideFighters({1}));
  RunFor(0.1);
  EXPECT_EQ(errors.Count(), 3) << Join(errors.Lines(), "; ");
  EXPECT_TRUE(errors.Has("战斗已结束"));
  EXPECT_TRUE(errors.Has("当前非战斗场景"));
  // The click and the hold on fighter 1 above opened no tips window either.
  EXPECT_FALSE(UIManager::FindPanel<FighterTipsPanel>());
}

TEST_F(BattleDialogs, OnlyThePlayerChangesTheSettings) {
  // The stored values differ from what the taps will leave, so a write shows: 2 skipped talks, and
  // full volume both in the sound manager and in the saved preferences.
  App::save_config->SkipTalkTimes = 2;
  BaseMM::sound->sound_bgm = 1;
  MyPlayerPrefs::SetFloat("sound_bgm", 1);
  WaitUntilShown(ShowNew<FightSettingPanel>());
  // Filling the window's switches from the settings must not pass for a tap on them. Were it taken
  // for one, the 2 would be lost before the player touched anything.
  EXPECT_EQ(App::save_config->SkipTalkTimes, 2);

  // A tap lands on the middle of a control, which for the slider means half volume: the saved
  // value goes from 1 to about 0.5, with 0.05 allowed for the handle's geometry.
  for (const char* control : {"side_juqing", "side_grid", "slider_bgm"}) Tap(control);
  EXPECT_TRUE(App::save_config->StopTalking);
  EXPECT_EQ(App::save_config->SkipTalkTimes, -1);
  EXPECT_FALSE(App::save_config->ShowGridEffect);
  EXPECT_NEAR(MyPlayerPrefs::GetFloat("sound_bgm"), 0.5, 0.05);
}

/// A battle in a scene of that sort.
void EnterSceneOf(int32_t sort) {
  // A new scene replaces the old one, so nothing but the sort is carried into the test. There is
  // still no battle object behind it.
  const auto scene = PluginMM::scene->model->SceneBase = New<entity::SceneBase>();
  scene->scene_sort_id = sort;
}

// The title depends on both the scene's sort and the stage entered. The made-up stage 990001
// belongs to event 77 only through the entry in `EventTollgateList`; its own row says nothing of
// the event.
TEST_F(BattleDialogs, TheExitDialogNamesOnlyACampaignStageAndAnEventsStageUnderItsEvent) {
  constexpr int32_t kStage = 101010;  // "Shipwreck", of the main line.
  constexpr int32_t kEventStage = 990001;
  const auto stage = New<entity::TollgateBase>();
  stage->title = "Night Raid";
  stage->parent_sort_id = 2;
  DB::TollgateBaseMap.Set(kEventStage, stage);
  const auto event = New<entity::EventBase>();
  event->title = "Harvest Moon";
  DB::EventBaseMap.Set(77, event);
  const auto entry = New<entity::EventTollgate>();
  // The entry is filled after it is put in the list, which works because the list and the local
  // reference share one object.
  DB::EventTollgateList.push_back(entry);
  entry->event_id = 77;
  entry->tollgate_id = kEventStage;
  // Entered, as the campaign enters a stage, but with no battle behind it.
  sandbox.game.On<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>(
      [](sandbox::Session&, const Ref<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>&) {});
  // No stage, or a stage in a world boss's scene, gives an empty title. In a campaign scene 101010
  // gives its own title, and 990001 gives the event's title with the stage's in brackets on a
  // second line.
  const struct {
    int32_t stage, sort;
    const char* title;
  } kCases[] = {{0, SceneDefs::SCENE_SORT_ID_TOLLGATE, ""},
                {kStage, SceneDefs::SCENE_SORT_ID_WORLD_BOSS, ""},
                {kStage, SceneDefs::SCENE_SORT_ID_TOLLGATE, "Shipwreck"},
                {kEventStage, SceneDefs::SCENE_SORT_ID_TOLLGATE, "Harvest Moon\n(Night Raid)"}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.title);
    EnterSceneOf(row.sort);
    if (row.stage != 0) {
      PluginMM::tollgate->model->EnterStage(row.stage, 1, 0);
    } else {
      // Clears the stage explicitly, so that the row without one does not depend on what ran
      // before it.
      PluginMM::tollgate->model->LeaveStage();
    }
    const auto dialog = ShowOne<FightExitPanel>();
    WaitUntilShown(dialog);
    EXPECT_EQ(dialog->GetText("title"), row.title);
    dialog->Hide();
    RunFor(0.5);
  }
}

TEST_F(BattleDialogs, AWorldBossBattleHasNoGridSwitchAndASilencedVolumeGreysItsHandle) {
  // The sort has to be set before the window is shown, since it decides whether the grid switch is
  // there.
  EnterSceneOf(SceneDefs::SCENE_SORT_ID_WORLD_BOSS);
  const auto settings = ShowNew<FightSettingPanel>();
  WaitUntilShown(settings);
  EXPECT_FALSE(settings->FindChild("setting_grid")->IsActiveSelf());

  const Weak<Slider> music = settings->FindChild<Slider>("audio_setup/setting_bgm/slider_bgm");
  const Weak<Graphic> handle = mygui_ext::FindChild(music, "Handle Slide Area/Handle")->GetComponent<Graphic>();
  // A tap at the slider's left end, then one in its middle.
  const Rect track = ScreenRectOf(music->sceneObject());
  // The extra pixel keeps the first tap inside the track. On a track that starts at 100 and is 200
  // wide, the taps fall at 101 and 201; the first must still give a volume of exactly 0.
  for (const float share : {0.0F, 0.5F}) {
    FrameDriver::Click({track.xMin() + share * track.width + 1, track.center().y});
    RunFor(0.2);
    const float volume = BaseMM::sound->sound_bgm;
    EXPECT_EQ(volume == 0, share == 0) << volume;
    EXPECT_EQ(handle->show_type(), share == 0 ? GraphicShowType::Gray : GraphicShowType::Default) << share;
    // The saved volume has to follow the live one at both taps, the silent one included.
    EXPECT_FLOAT_EQ(MyPlayerPrefs::GetFloat("sound_bgm"), volume);
  }
}

// The counter of the time without a connection runs on the real clock, whatever the battle's speed; the player stays
// in the window until they give the battle up, which they can only while something waits.
// The player stays in the window until they give the battle up, which they can only while something waits; the counter
// of the time without a connection runs on the real clock, whatever the battle's speed.
TEST_F(BattleDialogs, TheReconnectStatusCountsRealSecondsAndGivingUpNeedsSomethingWaiting) {
  FightReconnectStatusPanel::ShowStatusPanel(true);
  const auto status = FindOne<FightReconnectStatusPanel>();
  WaitUntilShown(status);
  // The text has two lines: the first tells how many are waited for, here 0, and the second tells
  // the state of the connection.
  const std::string waiting = Lang::GetString("fight_net_status", 0) + "\n";
  EXPECT_EQ(status->GetText("content"), waiting + Lang::GetString("fight_net_connected"));
  // With nothing waiting, neither the back key nor the quit button may do anything: the window
  // stays, the battle is not marked as failed and the connection is kept.
  PressBack();
  Tap("btn_quit");
  RunFor(0.5);
  EXPECT_TRUE(status->IsShow());
  EXPECT_FALSE(fight::Battle::FightReconnectFail);
  EXPECT_TRUE(Network::IsConnected());
  Tap("btn_wait");
  EXPECT_EQ(status->GetText("btn_wait/Text"), Lang::GetString("fight_ddz"));

  const ExpectedErrors errors;
  Network::Close("the test");
  // At double speed the game's clock covers 15.8 seconds while 7.9 real ones pass. The counter
  // must read 7, the whole real seconds, where one on the game's clock would read 15.
  HostClock::SetTimeScale(2);
  const ScopeExit normal_speed([] { HostClock::SetTimeScale(1); });
  RunFor(7.9);
  EXPECT_EQ(status->GetText("content"), waiting + Lang::GetString("fight_net_connecting") + "(7)");
  // Hiding takes effect at once: no time runs before the check.
  FightReconnectStatusPanel::ShowStatusPanel(false);
  EXPECT_FALSE(status->IsShow());
}

// A skill's effect at the middle of the screen plays there for three seconds; out of a battle the layer is put away.
TEST_F(BattleDialogs, TheEffectLayerPlaysASkillsEffectAtTheMiddleForThreeSeconds) {
  const auto layer = ShowNew<FightEffectPanel>();
  WaitUntilShown(layer);
  EXPECT_EQ(layer->GetCutInObject(), layer->FindChild<RawImage>("cutin"));
  const Weak<SceneObject> middle = layer->FindChild("screen_skill_pos");
  // Finds the effect by its node's name, which carries the skill's id, among the children of the
  // middle node.
  const auto playing = [&] {
    return middle->Children().Any([](const auto& child) { return child->name == "effect_404068"; });
  };
  layer->PlaySkillOnScreenCenter(404068);
  WaitUntil("the effect", playing);
  // The checks stand on both sides of the three seconds: at about 2.5 the effect is still there,
  // at about 3.5 it is gone.
  RunFor(2.5);
  EXPECT_TRUE(playing());
  RunFor(1);
  EXPECT_FALSE(playing());

  layer->SetInFight(false);
  EXPECT_FALSE(layer->sceneObject()->IsActiveSelf());
  layer->SetInFight(true);
  EXPECT_TRUE(layer->sceneObject()->IsActiveSelf());
}

TEST_F(BattleDialogs, TheScenesPictureIsAsTallAsTheCamerasShareOfTheScreen) {
  ShowOne<SceneCapturePanel>();
  const auto capture = FindOne<SceneCapturePanel>();
  WaitUntilShown(capture);
  const Weak<SceneObject> image = capture->FindChild("capture");
  const auto texture = [&] { return image->GetComponent<RawImage>()->texture(); };
  // The camera's share is static and would reach later tests, so the old value is kept for the
  // guard below. The new one covers the middle half of the screen's height.
  const Rect camera = std::exchange(SceneCapturePanel::CameraRect, Rect{0, 0.25F, 1, 0.5F});
  const Vector2 screen_size = Screen::Size();
  const ScopeExit restored([&] {
    SceneCapturePanel::CameraRect = camera;
    Screen::SetResolution(static_cast<int>(screen_size.x), static_cast<int>(screen_size.y));
  });
  // The picture is half as tall as the screen: 2340 gives 1170 and 1920 gives 960. The last screen
  // is wider at the same height, and the picture stays at 960.
  const struct {
    int width, height;
    float shown;
  } kScreens[] = {{1080, 2340, 1170}, {1080, 1920, 960}, {1200, 1920, 960}};
  for (const auto& screen : kScreens) {
    Screen::SetResolution(screen.width, screen.height);
    // The picture is set again after each change of the screen, so each height checked is the one
    // worked out for that size.
    capture->SetCapture(New<RenderTexture>(8, 8, 0));
    EXPECT_FLOAT_EQ(image->rectTransform()->Size().y, screen.shown) << screen.width << "x" << screen.height;
    EXPECT_TRUE(image->IsActiveInHierarchy());
  }
  // Outside this case a null is ignored, but during a battle it takes the texture away and hides
  // the node.
  capture->SetCapture(nullptr);
  EXPECT_FALSE(texture());
  EXPECT_FALSE(image->IsActiveSelf());

  // Out of a battle, it keeps what it had.
  capture->SetCapture(New<RenderTexture>(8, 8, 0));
  // The null arrives while the panel is out of a battle and is dropped, so the texture set before
  // is still there after the return.
  capture->SetInFight(false);
  capture->SetCapture(nullptr);
  capture->SetInFight(true);
  EXPECT_TRUE(texture());
}

class BannerLayers : public Panels {
 public:
  // The test compares drawn pixels, so it asks for an offscreen display to capture frames from.
  BannerLayers() : Panels(HostOptions::Display::kOffscreen) {}
};

// The revive's question comes while the defeat banner stays: the question is drawn whole, its title and its close
// button above the banner's ribbon, as it is drawn with no banner under it.
TEST_F(BannerLayers, AQuestionAskedOverTheDefeatBannerIsDrawnWhole) {
  WaitUntilShown(FightResultPanel::ShowResult(Result::lose, false));
  const auto question = CommonMessagePanel::ShowYesNo("", "Spend 50 diamonds to revive your heroes and fight on?");
  WaitUntilShown(question);
  // The question stays up through both captures and only the banner leaves between them, so any
  // difference within the question's parts comes from the banner.
  const Picture over_banner = CaptureFrame();
  FightResultPanel::CloseResult();
  RunFor(1);
  const Picture alone = CaptureFrame();
  for (const char* part : {"title", "btn_exit"}) {
    // Compares only the part's own rectangle, and lets less than a tenth of it differ. A ribbon
    // drawn over the title or the button would change far more.
    EXPECT_LT(ShareChanged(over_banner, alone, ScreenRectOf(question->FindChild(part))), 0.1) << part;
  }
}

}  // namespace
}  // namespace dravik
