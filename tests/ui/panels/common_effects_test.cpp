/*
 * Opens the shared overlays and sub-views at chosen moments and checks how they change over time:
 * tips, announcements, fades, counters, countdowns, icon flights, item boxes, drifting lines and a
 * picker. SubViews hosts the sub-views in one panel, and Shown opens a panel and waits for it
 * before a row or test acts on it. Tests then alternate an action, a stretch of frames run by
 * RunFor, Step or RunUntil, and a check, so the lengths of these waits belong to what is asserted.
 * Callbacks capture the test's local variables by reference, and several tests write shared state
 * such as the character model or the running cut-in.
 */
#include <regex>

#include "battle/skill/fight_cut_in_effect.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/character.h"
#include "features/bag/item_utils.h"
#include "features/bag/select_items_logic.h"
#include "features/role/character_control.h"
#include "features/role/recovery_messages.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "platform/scene/rect_transform.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/camera/camera_utils.h"
#include "ui/common/effects/common_danmu_logic.h"
#include "ui/common/effects/count_down_panel.h"
#include "ui/common/effects/icon_fly_effect.h"
#include "ui/common/effects/num_change_effects.h"
#include "ui/common/fade/screen_fades.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice/broad_cast_panel.h"
#include "ui/common/notice/notice_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/text/art/art_text.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/events/ui_event_listener.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/light/light_button.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/light/seed.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using testing::ElementsAre;

/// Hosts the common sub-views.
class SubViews : public MyPanel2 {
 public:
  // The base is built from its tree first, then the members below in their order, and this body
  // runs last; so menu already exists when its two items are set.
  SubViews() : MyPanel2({.tree = "common_sub_views"}) {
    menu->item_list = {New<SimpleMenuItem>("Heroes"), New<SimpleMenuItem>("Items")};
  }

  const Ref<CommonMenuLogic> menu = AddChild<CommonMenuLogic>("menu");
  const Ref<CommonDanmuLogic> strip = AddChild<CommonDanmuLogic>("strip");
  const Ref<IconFlyEffectLogic> flights = AddChild<IconFlyEffectLogic>("flights");
  const Ref<MoneyBarLogic> money = AddChild<MoneyBarLogic>("money_bar");
  /// Bound to the node "picker" once its items are given.
  const Ref<SelectItemsLogic> picker = New<SelectItemsLogic>();
};

// For panels that need no arguments to open. It returns after the wait, so callers add content or
// look up nodes right away.
template <class Panel>
Ref<Panel> Shown() {
  const auto panel = ShowNew<Panel>();
  Panels::WaitUntilShown(panel);
  return panel;
}

// Gives the texts in child order, leaving out items switched off. It asks for the item's own flag,
// not its ancestors', so a list under a hidden parent still reports its items; an empty result
// means that no item is switched on.
Array<std::string> ActiveTexts(const Weak<SceneObject>& list) {
  Array<std::string> texts;
  for (const auto& item : list->Children()) {
    if (item->IsActiveSelf()) texts.push_back(mygui_ext::GetText(item));
  }
  return texts;
}

PANEL_ROW(NoticePanel) {
  const auto panel = Shown<NoticePanel>();
  for (const char* tip :
       {"Not enough energy.", "This feature opens when your castle has reached level 12 and the gate is open."}) {
    panel->AddTip(tip);
  }
  FrameTest::RunFor(0.6);
  return panel;
}
PANEL_ROW(BroadCastPanel) {
  const auto panel = Shown<BroadCastPanel>();
  panel->AddBroadCast("Mira has summoned a legendary hero!");
  FrameTest::RunFor(2);
  return panel;
}
PANEL_ROW(WhiteScreenPanel) { return WhiteScreenPanel::ShowPanel(0, 0.5F, 0.2F); }
PANEL_ROW(BlackScreenPanel) { return BlackScreenPanel::ShowTopPanel(0, 0.5F, 0.2F); }
PANEL_ROW(FileScenePanel) { return FileScenePanel::ShowPanel(1, 1, 1, 0.5F, 1, {}, 0); }
// ShowCount takes a moment on the host clock, not a length, hence the sum.
PANEL_ROW(CountDownPanel) { return CountDownPanel::ShowCount(HostClock::Time() + 4); }
PANEL_ROW(IconFlyEffectPanel) {
  const auto panel = Shown<IconFlyEffectPanel>();
  panel->PlayAddNumber({540, 900}, 250);
  return panel;
}
/// Silver at its store's size, and energy on its way back.
void GiveMoney() {
  // A new character replaces the whole one in the model, so anything set on the earlier one is
  // gone after this call. Both rows call it before they open their panel, so the money bar finds
  // the amounts on its first draw.
  const auto role = New<entity::Character>();
  role->gold = 12'500'000;
  role->silver = role->max_silver = 100'000;
  role->iron = 2'400;
  role->max_iron = 50'000;
  role->vit = 50;
  role->max_vit = 60;
  role->honor = 320;
  role->max_honor = 10'000;
  role->fruit_capacity = role->course_capacity = 1'000;
  PluginMM::character->model->Character = role;
  const auto energy = New<PackRecovery::Recovery>();
  energy->sort_id = 1;
  // An absolute game time 75 s ahead, not a remaining time. It goes with energy at 50 of 60: there
  // is still something to recover when it comes.
  energy->tm = TimeUtils::GetGameTimeSec() + 75;
  PluginMM::character->model->Recoverylist = Array{energy};
}

/// Halfway through their changes.
PANEL_ROW(SubViews_NumberEffects) {
  GiveMoney();
  const auto panel = Shown<SubViews>();
  const Weak<SceneObject> root = panel->sceneObject();
  const auto power = mygui_ext::FindChild(root, "numbers/power")->GetOrAddComponent<NumChangeEffect>();
  // The first value gets 1.2 s to settle, so that the next one starts a roll from 1000 to 1500
  // rather than from nothing.
  power->set_Value(1000);
  FrameTest::RunFor(1.2);
  power->set_Value(1500);
  const auto gain = mygui_ext::FindChild(root, "numbers/gain")->GetOrAddComponent<NumChangeEffect2>();
  gain->set_Value(100);
  // Has to be set before the new value: it lets the step from 100 to 130 show as a gain beside the
  // old number.
  gain->CanChange = true;
  gain->set_Value(130);
  const auto bars = mygui_ext::FindChild(root, "numbers/progress_bar")->GetOrAddComponent<ExpChangeEffect>();
  bars->init();
  // The starting state comes first, then the slide. The state of now goes from 50/100 at level 5
  // to the same, so only the planned one moves, to 20/200 at level 7.
  bars->updateview(New<LevelExpInfo>(50, 100, 5, 10), New<LevelExpInfo>(50, 100, 5, 10));
  bars->playEffect(New<LevelExpInfo>(50, 100, 5, 10), New<LevelExpInfo>(20, 200, 7, 10));
  // Short enough to leave the roll, the gain and the bar all under way when the panel is returned.
  FrameTest::RunFor(0.45);
  return panel;
}

PANEL_ROW(SubViews) {
  GiveMoney();
  OpenEveryFeature();  // Honor, courses and seeds show only once their features are open.
  const auto panel = Shown<SubViews>();
  panel->money->set_mask(255);
  // A portrait in its head frame, a hero card and two kinds of fragments among them.
  for (const int32_t id : {21010115, 21010346, 21012701, 21010114, 21010601, 21010602, 22010301, 23010101}) {
    // The reference points into itemlist and serves only this turn of the loop, as the next
    // emplace_back may move the entries.
    const auto& info = panel->picker->itemlist.emplace_back(New<SelectItemInfo>());
    info->baseinfo = DB::EquipBaseDic[id];
    info->check = id == 21010346 || id == 21012701;
  }
  panel->picker->InitLogic(panel->FindChild("picker"));
  panel->strip->AddText("Mira dealt 12,400 damage");
  FrameTest::RunFor(2);
  return panel;
}

using CommonEffects = Panels;

// The list shows three tips at most and lets them in one after another. Of 1 to 5 the last three
// are left after 2 s, a 6 then pushes out the 3, and 3 s without a new tip empty the list.
TEST_F(CommonEffects, TipsQueueStackAndLeave) {
  BaseMM::notice->initNoticeView();
  const auto panel = WaitForPanel<NoticePanel>();
  WaitUntilShown(panel);
  const Weak<SceneObject> list = panel->FindChild("text_list");
  for (const char* tip : {"1", "2", "3", "4", "5"}) BaseMM::notice->ShowTip(tip);
  RunFor(2);
  // The second argument keeps a text that is still showing from coming twice. Had this 5 been
  // queued, the 6 below would have left 5, 5, 6 rather than 4, 5, 6.
  BaseMM::notice->ShowTip("5", true);
  RunFor(0.2);
  EXPECT_THAT(ActiveTexts(list), ElementsAre("3", "4", "5"));
  BaseMM::notice->ShowTip("6");
  RunFor(0.7);
  EXPECT_THAT(ActiveTexts(list), ElementsAre("4", "5", "6"));
  RunFor(3);
  EXPECT_THAT(ActiveTexts(list), ElementsAre());

  // The same flag does not stop this 6, since the list is empty by now. After 0.2 s it stands
  // alone: 7, 8 and 9 wait for their turn.
  BaseMM::notice->ShowTip("6", true, true);
  for (const char* tip : {"7", "8", "9"}) BaseMM::notice->ShowTip(tip);
  RunFor(0.2);
  EXPECT_THAT(ActiveTexts(list), ElementsAre("6"));
}

// Announcements of plain priority appear in one label and urgent ones in another, so each wait
// names the label as well as the text. The times are upper limits: the wait ends as soon as the
// text is there.
TEST_F(CommonEffects, PriorityAnnouncementsGoFirstAndNoneIsLeftWaiting) {
  const auto panel = Shown<BroadCastPanel>();
  const auto wait_for = [&](std::string_view label, std::string_view text, double seconds) {
    EXPECT_TRUE(RunUntil([&] { return panel->GetText(label) == text; }, seconds)) << text;
  };
  panel->AddBroadCast("first");
  panel->AddBroadCast("second");
  wait_for("nomralback/info", "first", 1);
  // Added after "second" and yet shown before it, because the higher priority goes ahead in the
  // queue. "first" is already showing and is not part of that order.
  panel->AddBroadCast("urgent", 2);
  wait_for("activeback/info", "urgent", 6.5);
  wait_for("nomralback/info", "second", 14.5);
  // Runs on until the panel, with nothing left to show, is on its way out. A line added at that
  // point must still bring it back within 1.5 s instead of staying in the queue.
  RunFor(5.1);
  panel->AddBroadCast("during the fade");
  wait_for("nomralback/info", "during the fade", 1.5);
}

TEST_F(CommonEffects, ASavedPictureGivesItsPathOnlyWhenItsFileIsWritten) {
  BaseMM::notice->initNoticeView();
  const auto panel = WaitForPanel<NoticePanel>();
  WaitUntilShown(panel);
  // Three bytes are enough, as the saving writes what it is given and the test compares the file
  // byte for byte; no picture is decoded.
  const Bytes picture{0xff, 0xd8, 0xff};
  const std::string path = CameraUtils::SaveCameraScreenShot(picture);
  EXPECT_EQ(Files::ReadBytes(path), picture);

  // A file where the folder should be.
  std::filesystem::remove_all(Folders::Data() / "screenshot");
  // With a plain file at the folder's path no file can be created below it, so the next save must
  // fail. An empty path is how the failure is reported.
  Files::Write(Folders::Data() / "screenshot", picture);
  EXPECT_EQ(CameraUtils::SaveCameraScreenShot(picture), "");
  RunFor(1);
  // Both saves leave a tip, and the second is given time to enter. The ASSERT guards the two index
  // reads below and prints the tips when their number is off.
  const Array<std::string> tips = ActiveTexts(panel->FindChild("text_list"));
  ASSERT_EQ(tips.size(), 2) << Join(tips, "|");
  EXPECT_EQ(tips[0], "The picture has been saved.");
  // Compared only with the success text, so the failure's wording may change without breaking the
  // test.
  EXPECT_NE(tips[1], tips[0]);
}

TEST_F(CommonEffects, OnlyAFinishedFadeCallsBackAndAFadeToZeroHides) {
  std::string calls;
  const auto cover = BlackScreenPanel::ShowPanel(0, 1, 2, Unowned([&] { calls += "a"; }));
  WaitUntilShown(cover);
  // Takes over the same cover while its two-second fade to 1 is still running. That fade never
  // ends, so "a" is never added, and the opacity stays at the 0.6 of the second.
  BlackScreenPanel::ShowPanel(0, 0.6F, 0.2F, Unowned([&] { calls += "b"; }));
  RunFor(3);
  EXPECT_FLOAT_EQ(cover->FindChild<CanvasRenderer>("img")->alpha(), 0.6F);
  // The end opacity of 0 is what hides the cover; the fade to 0.6 above left it showing.
  BlackScreenPanel::ShowPanel(1, 0, 0.2F);
  RunFor(0.5);
  EXPECT_FALSE(cover->IsShow());

  WaitUntilShown(FileScenePanel::ShowPanel(5, 5, 0, 0.5F, 1, Unowned([&] { calls += "c"; }), 0));
  const auto flash = FileScenePanel::ShowPanel(0.3F, 0.3F, 0, 0.5F, 1, Unowned([&] { calls += "d"; }), 0.3F);
  RunFor(1.5);
  // The string checks the order as well as the calls: "b" from the finished black fade, then "c",
  // then "d". "c" is there although its flash, five seconds up and five down, is followed by
  // another as soon as it shows.
  EXPECT_EQ(calls, "bcd");
  EXPECT_FALSE(flash->IsShow());
}

// A fade of no length changes the cover at once; the top cover and the normal one stand and go apart.
TEST_F(CommonEffects, AFadeOfNoLengthActsAtOnceAndTheTopCoverIsItsOwn) {
  const auto cover = BlackScreenPanel::ShowPanel(0, 1, 0.5F);
  WaitUntilShown(cover);
  // A length of 0 sets the opacity within the call, so the next line checks it without running a
  // frame.
  BlackScreenPanel::ShowPanel(0, 0.6F, 0);
  EXPECT_FLOAT_EQ(cover->FindChild<CanvasRenderer>("img")->alpha(), 0.6F);
  // Longer than the first fade's 0.5 s: had that one kept running, it would have carried the
  // opacity to 1 by now.
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cover->FindChild<CanvasRenderer>("img")->alpha(), 0.6F) << "the running fade was stopped";
  const auto top = BlackScreenPanel::ShowTopPanel(0, 1, 0);
  WaitUntilShown(top);
  EXPECT_NE(top, cover);
  EXPECT_GT(top->depth(), cover->depth());
  // The argument picks the top cover, so the normal one below must still show. That one goes with
  // the fade to 0 further down.
  BlackScreenPanel::HidePanel(true);
  RunFor(0.5);
  EXPECT_FALSE(top->IsShow());
  EXPECT_TRUE(cover->IsShow());
  BlackScreenPanel::ShowPanel(0, 0, 0);
  RunFor(0.5);
  EXPECT_FALSE(cover->IsShow());
}

// A fade runs straight from its begin, a new one from its own; the white covers are white, and go together. A flash
// rises from its low opacity and falls back to it, and its callback runs at its time, at its end for 0, or never.
TEST_F(CommonEffects, FadesRunStraightAndAFlashCallsBackAtItsTime) {
  // Five seconds long, so it is still near its start when the next fade replaces it.
  const auto cover = BlackScreenPanel::ShowPanel(0, 1, 5);
  WaitUntilShown(cover);
  const auto alpha = [](const Ref<MyPanel2>& panel) { return panel->FindChild<CanvasRenderer>("img")->alpha(); };
  EXPECT_EQ(cover->FindChild<Graphic>("img")->color(), Color::Black());
  BlackScreenPanel::ShowPanel(0.2F, 1, 1);
  EXPECT_FLOAT_EQ(alpha(cover), 0.2F) << "from the new begin at once";
  RunFor(0.5);
  // Half of a one-second fade from 0.2 to 1: 0.2 + 0.8 * 0.5 = 0.6. The tolerance allows for the
  // length of a frame.
  EXPECT_NEAR(alpha(cover), 0.6F, 0.05F);
  BlackScreenPanel::HidePanel(false);

  WhiteScreenPanel::HideAllPanel();  // None yet.
  const auto white = WhiteScreenPanel::ShowPanel(0, 0.5F, 0);
  const auto top = WhiteScreenPanel::ShowTopPanel(0, 0.5F, 0);
  WaitUntilShown(white);
  WaitUntilShown(top);
  EXPECT_EQ(top->FindChild<Graphic>("img")->color(), Color::White());
  EXPECT_FLOAT_EQ(alpha(top), 0.5F);
  // The two white covers belong to different layers: the normal one stays below the scenario,
  // while the top one covers the notices and still leaves the big loading screen above it.
  EXPECT_LT(white->depth(), PanelDepth::Scenario);
  EXPECT_GT(top->depth(), PanelDepth::Notice);
  EXPECT_LT(top->depth(), PanelDepth::BigLoading);
  WhiteScreenPanel::HideAllPanel();
  RunFor(0.1);
  EXPECT_FALSE(white->IsShow() || top->IsShow());

  // Each row pairs the callback time given with the time it is expected. 0 means the end, which is
  // 0.3 s up plus 0.3 s down plus about two frames, hence 0.65. A time of 2 s lies beyond the
  // flash's end and is never reached, just like -1.
  const struct {
    float callback_at;
    double called_after;                                    ///< Seconds; below 0 for never.
  } cases[] = {{0.3F, 0.3}, {0, 0.65}, {-1, -1}, {2, -1}};  // Each part of a flash ends a frame late.
  for (const auto& [callback_at, called_after] : cases) {
    SCOPED_TRACE(callback_at);
    float start = 0;
    // Stays below 0 until the callback runs. So one variable holds both whether it ran and when,
    // and the check inside the callback catches a second run.
    float called = -1;
    const auto flash = FileScenePanel::ShowPanel(0.3F, 0.3F, 0, 0.5F, 1, Unowned([&] {
      EXPECT_LT(called, 0) << "once";
      called = HostClock::Time() - start;
    }),
                                                 callback_at);
    // Times are counted from the moment the flash is visible, not from the call, because opening
    // the panel takes frames of its own.
    ASSERT_TRUE(RunUntil([&] { return flash->Visible(); }, 5));
    start = HostClock::Time();  // Its show has just started the flash.
    Step();
    // The flash climbs from 0.5 to 1 in 0.3 s, which is 0.5 / 0.3 = 1 / 0.6 of opacity a second.
    EXPECT_NEAR(alpha(flash), 0.5F + (HostClock::Time() - start) / 0.6F, 0.07F);
    // Halfway down: 0.15 s after the peak the opacity is about 1 - 0.15 / 0.6 = 0.75. It must drop
    // with the next frame and yet stay above 0.6.
    ASSERT_TRUE(RunUntil([&] { return HostClock::Time() - start >= 0.45F; }, 1));
    const float falling = alpha(flash);
    Step();
    EXPECT_LT(alpha(flash), falling) << "on its way back";
    EXPECT_GT(alpha(flash), 0.6F);
    // Ends about 2.95 s after the start, beyond the 2 s of the last case, so a late callback would
    // be caught here.
    RunFor(2.5);
    EXPECT_FALSE(flash->IsShow());
    if (called_after < 0) {
      EXPECT_LT(called, 0);
    } else {
      EXPECT_NEAR(called, called_after, 0.1);
    }
  }
}

// Without a planned state only the bar of now shows; a slide passes through the levels between, and a state that
// stays as it was does not slide.
TEST_F(CommonEffects, AnExperienceBarShowsItsStateAndSlidesLevelByLevel) {
  const auto host = Shown<SubViews>();
  const Weak<SceneObject> root = host->FindChild("numbers/progress_bar");
  const auto bars = root->GetOrAddComponent<ExpChangeEffect>();
  bars->init();
  // Gives the bar's share with two decimals, or "-" when its node is switched off, so one
  // comparison covers both the visibility and the fill.
  const auto fill = [&](const char* bar) {
    const Weak<SceneObject> node = mygui_ext::FindChild(root, bar, false, false);
    return node->IsActiveSelf() ? Format("{0:N2}", node->GetComponent<ClipSlider>()->GetValue()) : "-";
  };
  // Reads the level state kept as data on the bar's node. During a slide this is the level being
  // passed, which the fill alone could not tell.
  const auto level_of = [&](const char* bar) {
    return mygui_ext::GetData(mygui_ext::FindChild(root, bar, false, false)).As<LevelExpInfo>();
  };
  const auto percent = [&] { return mygui_ext::GetText(mygui_ext::FindChild(root, "percent")); };

  bars->updateview(New<LevelExpInfo>(60, 100, 5, 10), New<LevelExpInfo>(90, 100, 5, 10));
  EXPECT_EQ(fill("now_slider"), "0.60");
  EXPECT_EQ(fill("after_slider"), "-") << "no planned state yet";
  EXPECT_EQ(percent(), "60/100");
  // Level 10 of 10 is the last one, so the text gives up the numbers for "MAX".
  bars->updateview(New<LevelExpInfo>(100, 100, 10, 10), nullptr);
  EXPECT_EQ(percent(), "MAX");

  bars->updateview(New<LevelExpInfo>(50, 100, 5, 10), New<LevelExpInfo>(50, 100, 5, 10));
  bars->playEffect(New<LevelExpInfo>(20, 200, 7, 10), New<LevelExpInfo>(20, 200, 7, 10));
  RunFor(0.15);
  // A position is the level plus its filled share: 5 + 50/100 = 5.5 and 7 + 20/200 = 7.1. Half of
  // the 1.6 between them leads to 6.3, so level 6.
  EXPECT_EQ(level_of("now_slider")->cur_level, 6) << "half way from 5.5 to 7.1";
  // A level passed on the way keeps the 100 of the starting state; the 200 belongs to the target
  // level.
  EXPECT_EQ(level_of("now_slider")->need_value, 100);
  EXPECT_EQ(level_of("after_slider")->cur_level, 7) << "the planned state shows its target while the first slides";
  // Makes 0.45 s in all. The slides run one after the other, 0.3 s each, so the first has ended
  // and the planned one is halfway, again at 6.3.
  RunFor(0.3);
  EXPECT_EQ(level_of("now_slider")->cur_level, 7);
  EXPECT_EQ(level_of("after_slider")->cur_level, 6) << "then the planned one slides";
  RunFor(0.3);
  EXPECT_EQ(percent(), "20/200");
  EXPECT_EQ(fill("now_slider"), "0.10");
  EXPECT_EQ(fill("after_slider"), "0.10");

  // The state of now stays: only the planned one slides.
  bars->playEffect(New<LevelExpInfo>(20, 200, 7, 10), New<LevelExpInfo>(100, 200, 8, 10));
  RunFor(0.1);
  // The planned bar moves at once, without waiting for a slide of the other. After a third of the
  // way from 7.1 to 8.5 it is near 7.6, still level 7.
  EXPECT_EQ(level_of("after_slider")->cur_level, 7);
  EXPECT_EQ(level_of("now_slider")->cur_value, 20);
  RunFor(0.4);
  // The text has followed the planned state, while the state of now remains at 20/200.
  EXPECT_EQ(percent(), "100/200");

  // Both states as shown: drawn at once. A planned state not given leaves its bar off; a last level needing nothing
  // is full.
  bars->playEffect(New<LevelExpInfo>(20, 200, 7, 10), New<LevelExpInfo>(100, 200, 8, 10));
  EXPECT_EQ(percent(), "100/200");
  EXPECT_EQ(fill("after_slider"), "0.50");
  bars->updateview(New<LevelExpInfo>(0, 0, 10, 10), nullptr);
  EXPECT_EQ(fill("after_slider"), "-");
  EXPECT_EQ(fill("now_slider"), "1.00");
  EXPECT_EQ(percent(), "MAX");
}

// The whole seconds left are rounded up, and the bar is the share of the time left; after the deadline both stand at
// nothing until the panel goes. A count with no time at all shows an empty bar.
// A power rolls down with its marker, and the same value set again settles it without another roll. A gain counts up
// beside the old number, holds, and drains into it; one set while a gain shows is shown plainly, and a loss reads as a
// plus of a negative number.
TEST_F(CommonEffects, CountersRollAndDrainTowardsTheirTargets) {
  const auto host = Shown<SubViews>();
  const Weak<SceneObject> root = host->sceneObject();
  const Weak<SceneObject> power = mygui_ext::FindChild(root, "numbers/power");
  const auto roll = power->GetOrAddComponent<NumChangeEffect>();
  const auto shown = [&] { return mygui_ext::GetText(mygui_ext::FindChild(power, "Text")); };
  const auto marker = [&](const char* name) { return mygui_ext::FindChild(power, name)->IsActiveSelf(); };
  roll->set_Value(1000);
  // Lets the first roll finish. The next value then starts from a settled 1000, which the frame
  // check below relies on.
  RunFor(1.2);
  roll->set_Value(800);
  EXPECT_EQ(shown(), "800") << "settled, it shows the value at once for a frame";
  RunFor(0.3);
  EXPECT_GT(std::stoi(shown()), 800);
  EXPECT_LT(std::stoi(shown()), 1000);
  EXPECT_TRUE(marker("down"));
  EXPECT_FALSE(marker("up"));
  // Given while the roll is still running: the number jumps to its target and the marker goes off,
  // instead of a roll starting over.
  roll->set_Value(800);
  EXPECT_EQ(shown(), "800");
  RunFor(0.2);
  EXPECT_EQ(shown(), "800") << "no second roll";
  EXPECT_FALSE(marker("down") || marker("up"));

  const Weak<SceneObject> text = mygui_ext::FindChild(root, "numbers/gain");
  const auto gain = text->GetOrAddComponent<NumChangeEffect2>();
  // The number and the gain shown, or the plain number and no gain.
  const auto parts = [&]() -> std::pair<int, Optional<int>> {
    const std::string drawn = mygui_ext::GetText(text);
    std::smatch match;
    // Matches the old number, a space and the coloured gain, as in "100
    // <color=green2>+30</color>". The optional minus lets a loss through, which is written after
    // the fixed plus.
    if (std::regex_match(drawn, match, std::regex(R"((\d+) <color=green2>\+(-?\d+)</color>)"))) {
      return {std::stoi(match[1]), std::stoi(match[2])};
    }
    return {std::stoi(drawn), {}};
  };
  gain->set_Value(100);
  gain->CanChange = true;
  gain->set_Value(130);
  RunFor(0.5);
  auto [number, added] = parts();
  EXPECT_EQ(number, 100);
  // The fallback values are chosen so that a missing gain fails: 0 is not above 5, and 30 is not
  // below 25.
  EXPECT_GT(added.value_or(0), 5);
  EXPECT_LT(added.value_or(30), 25);
  RunFor(0.75);
  EXPECT_EQ(parts(), std::pair(100, Optional<int>(30))) << "held";
  RunFor(0.75);
  // The names from the structured binding above cannot be declared again in this scope, so
  // std::tie assigns to them.
  std::tie(number, added) = parts();
  EXPECT_GT(number, 105);
  EXPECT_LT(number, 125);
  // While the gain drains, the number takes up exactly what the gain gives off, so the sum is the
  // new value at every moment, for example 115 + 15.
  EXPECT_EQ(number + added.value_or(0), 130);
  RunFor(0.8);
  EXPECT_EQ(parts(), std::pair(130, Optional<int>()));

  // Set again for the second change; the check at the end of the test finds it false once more.
  gain->CanChange = true;
  gain->set_Value(125);
  RunFor(1.2);
  EXPECT_EQ(mygui_ext::GetText(text), "130 <color=green2>+-5</color>");
  // Comes while the -5 is still showing. No new gain is built: the text is the plain 140 at once,
  // and 0.2 s later it has not started to count.
  gain->set_Value(140);
  EXPECT_EQ(mygui_ext::GetText(text), "140");
  RunFor(0.2);
  EXPECT_EQ(mygui_ext::GetText(text), "140");
  EXPECT_FALSE(gain->CanChange);
}

// Checks the number and the bar against the same deadline at several moments: the number is the
// time left rounded up, the bar that time as a share of the ten seconds given.
TEST_F(CommonEffects, ACountDownShowsTheSecondsLeftRoundedUpAndEndsEmpty) {
  const auto panel = CountDownPanel::ShowCount(HostClock::Time() + 10);
  WaitUntilShown(panel);
  const Weak<ArtText> number = panel->FindChild<ArtText>("Text");
  const Weak<Image> bar = panel->FindChild<Image>("progress_Bar");
  // The panel's own deadline is the reference, so the frames spent on opening it do not shift the
  // checks.
  const float deadline = panel->Expire;
  EXPECT_EQ(number->text(), "10");
  EXPECT_NEAR(bar->fillAmount(), (deadline - HostClock::Time()) / 10, 0.01F);
  ASSERT_TRUE(RunUntil([&] { return HostClock::Time() > deadline - 9; }, 2));
  // One more frame lets the panel draw for the time just reached. A little under 9 s are left
  // then, which rounds up to 9.
  Step();
  EXPECT_EQ(number->text(), "9");
  ASSERT_TRUE(RunUntil([&] { return HostClock::Time() > deadline - 2.3F; }, 8));
  Step();
  EXPECT_EQ(number->text(), "3");
  // 2.3 s of 10 is 0.23, while the number for the same moment rounds up to 3.
  EXPECT_NEAR(bar->fillAmount(), 0.23F, 0.02F);
  RunFor(3);
  EXPECT_EQ(number->text(), "0");
  EXPECT_EQ(bar->fillAmount(), 0);
  panel->Hide();

  // The deadline lies a second back, so there is no span to take a share of: the number must read
  // 0 and the bar must be empty, not negative.
  const auto spent = CountDownPanel::ShowCount(HostClock::Time() - 1);
  WaitUntilShown(spent);
  Step();
  EXPECT_EQ(spent->FindChild<ArtText>("Text")->text(), "0");
  EXPECT_EQ(spent->FindChild<Image>("progress_Bar")->fillAmount(), 0);
}

// While a cut-in plays the number stands still, and afterwards the count goes on from where it
// stood, with the deadline moved by the cut-in's length.
TEST_F(CommonEffects, ACutInCostsTheCountDownNoTime) {
  const auto panel = CountDownPanel::ShowCount(HostClock::Time() + 5.4F);
  WaitUntilShown(panel);
  const Weak<ArtText> number = panel->FindChild<ArtText>("Text");
  // Stands in for a running cut-in: only its begin and end are given, two seconds apart, and no
  // effect is played.
  FightCutInEffect::CutinNow = CurrentCutin{HostClock::Time(), HostClock::Time() + 2};
  const std::string before = number->text();
  for (const double seconds : {0.05, 1.5}) {
    RunFor(seconds);
    EXPECT_EQ(number->text(), before) << "it stands while the cut-in plays";
  }
  RunFor(0.45);
  // The record is static and outlives the panel, so the test clears it itself; left set, it would
  // carry over to whatever runs next.
  FightCutInEffect::CutinNow.reset();
  Step(2);
  // Had the two seconds counted, at most 5.4 - 2 = 3.4 s would be left and the number could not be
  // above 4.
  EXPECT_EQ(number->text(), "5");
  RunFor(6);
  EXPECT_EQ(number->text(), "0");
}

// Sends one icon through the panel and one through the sub-view in each round, both counted by the
// same callback, so a flight that reports twice or not at all shows in the total.
TEST_F(CommonEffects, EveryFlightCallsBackOnceAndIconsAreReused) {
  const auto host = Shown<SubViews>();
  const auto panel = Shown<IconFlyEffectPanel>();
  const Weak<SceneObject> target = host->FindChild("menu");
  int arrivals = 0;
  const Action<> count = Unowned([&] { ++arrivals; });
  for (int round = 1; round <= 2; ++round) {
    Task::Run(panel->ShowFlyEffect("common/clock", {0, 0}, target, count));
    Task::Run(host->flights->ShowFlyEffect("common/clock", {0, 0}, Vector3(2), target, count));
    RunFor(0.2);
    // After 0.2 s the two flights of this round are still in the air, so only earlier rounds
    // count: 0 in the first, 2 in the second. A second later both have arrived.
    EXPECT_EQ(arrivals, 2 * round - 2);
    RunFor(1);
    EXPECT_EQ(arrivals, 2 * round);
  }
  EXPECT_FALSE(panel->FindChild("item_1", false, false));
  EXPECT_LT(glm::distance(CenterOf(panel->FindChild("item_2")), mygui_ext::GetScreenPos(target)), 1);

  // Hiding the panel in mid-flight does not lose the callback, and a flight started while it is
  // hidden reports too: 4 from the rounds and 2 more make 6.
  Task::Run(panel->ShowFlyEffect("common/clock", {0, 0}, target, count));
  panel->Hide();
  Task::Run(panel->ShowFlyEffect("common/clock", {0, 0}, target, count));
  RunFor(1);
  EXPECT_EQ(arrivals, 6);
}

TEST_F(CommonEffects, AFlightAcrossTheScreenTakesItsDistanceAtAFixedSpeedAndTheNumberIsOneNode) {
  const auto host = Shown<SubViews>();
  const auto panel = Shown<IconFlyEffectPanel>();
  const Weak<SceneObject> target = host->FindChild("menu");
  const Vector2 start(0, 0);
  // The flight covers 2000 units a second in the panel's own coordinates, so the target is
  // converted before the distance is taken.
  const float seconds = glm::distance(start, IconFlyEffectPanel::ToPanelPos(target)) / 2000;
  // The flight must be long enough for the check 0.1 s before its arrival to fall well after its
  // start.
  ASSERT_GT(seconds, 0.2F);
  int arrivals = 0;
  Task::Run(panel->ShowFlyEffect("common/clock", start, target, Unowned([&] { ++arrivals; })));
  RunFor(seconds - 0.1F);
  EXPECT_EQ(arrivals, 0);
  RunFor(0.2F);
  EXPECT_EQ(arrivals, 1);

  const Weak<SceneObject> number = panel->FindChild("node_num");
  panel->PlayAddNumber({100, 200}, 5);
  // Replaces the number above instead of adding another: the same node takes the new place and
  // text.
  panel->PlayAddNumber({300, 400}, 12);
  EXPECT_TRUE(number->IsActiveSelf());
  EXPECT_EQ(number->rectTransform()->AnchoredPosition(), Vector2(300, 400));
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(number, "add_num")), "12");
  panel->HideNumber();
  EXPECT_FALSE(number->IsActiveSelf());
}

// The opposite of the panel's flights above: a sub-view's flight ends with its host, and its
// callback is dropped.
TEST_F(CommonEffects, AFlightInASubViewThatIsHiddenMeanwhileEndsWithoutCallingBack) {
  const auto host = Shown<SubViews>();
  int arrivals = 0;
  Task::Run(host->flights->ShowFlyEffect("common/clock", {0, 0}, Vector3(1), host->FindChild("menu"),
                                         Unowned([&] { ++arrivals; })));
  RunFor(0.1F);
  // Held weakly, since the icon may be gone once the host is hidden; the last check applies only
  // if it is still there.
  const Weak<SceneObject> icon = mygui_ext::FindChild(host->FindChild("flights"), "item_1");
  ASSERT_TRUE(icon);
  host->Hide();
  RunFor(1);
  EXPECT_EQ(arrivals, 0);
  // Left as it was, not hidden as an idle icon would be.
  if (icon) EXPECT_TRUE(icon->IsActiveSelf());
}

/// What one light item box showed when it was last drawn.
struct DrawnBox {
  // Holds the paths of all pictures shown, parted by spaces, so a box that shows two at once fails
  // a comparison with one path.
  std::string picture;
  // Name of the shown picture's mask, empty when it has none or none is loaded yet.
  std::string mask;
  std::string count;
  // This and the corner stay null unless the box shows a portrait in its head frame.
  Ref<Sprite> frame;
  Ref<Sprite> corner;
};

// Reads the box as it stands at this moment. It has to run right after the box is drawn, because
// the same seed draws the next item over it.
DrawnBox Drawn(SeedElement& box) {
  DrawnBox drawn;
  const auto shown = [&](std::string_view path) {
    // An element counts as shown only if every part above it is shown too. For "head_hero/icon"
    // that asks "head_hero" first, then the icon itself.
    for (size_t end = path.find('/'); end != std::string_view::npos; end = path.find('/', end + 1)) {
      if (!box.FindElement(path.substr(0, end))->IsShown()) return false;
    }
    return box.FindElement(path)->IsShown();
  };
  for (const std::string_view path : {"icon", "hero", "head_hero/icon", "fragment/icon_equip", "fragment/icon_hero"}) {
    if (!shown(path)) continue;
    drawn.picture += (drawn.picture.empty() ? "" : " ") + std::string(path);
    const Ref<Texture>& mask = As<RawImage>(box.FindElement(path)->graphic())->MaskTexture();
    drawn.mask = mask ? mask->name : "";
  }
  if (shown("bottom1/num")) drawn.count = box.FindElement("bottom1/num")->text()->text();
  if (shown("head_hero")) {
    drawn.frame = As<Image>(box.FindElement("head_hero/bg")->graphic())->sprite();
    drawn.corner = As<Image>(box.FindElement("head_hero/jiaobiao")->graphic())->sprite();
  }
  return drawn;
}

// One item of each kind goes through a single light list, and what each box showed is kept by item
// id for the checks below.
TEST_F(CommonEffects, ALightBoxCutsEachPictureToItsKindsShapeAndShowsOnlyItsOwnLines) {
  const auto host = Shown<SubViews>();
  Array<Ref<ItemBoxInfo>> boxes;
  for (const auto [id, num] : std::initializer_list<std::pair<int32_t, int64_t>>{
           {21012701, 1}, {21010602, 1}, {21010601, 0}, {23010101, 0}, {21010115, 5}, {22010301, 0}}) {
    const auto& box = boxes.emplace_back(New<ItemBoxInfo>());
    box->baseinfo = DB::EquipBaseDic[id];
    box->num = num;
  }
  std::map<int32_t, DrawnBox> drawn;
  host->FindChild<LightList>("picker/scroll/list")
      ->UpdateItems(boxes, Unowned([&](IUIRoot& ui, const Ref<ItemBoxInfo>& box) {
    ItemUtils::UpdateItemBoxBase(ui, box);
    // A box drawn again, as when a picture has loaded, overwrites its entry, so the map ends with
    // the latest look of each item. The cast to a reference throws if the list hands over anything
    // but a seed.
    drawn[box->baseinfo->id] = Drawn(dynamic_cast<SeedElement&>(ui));
  }));
  // The pictures and their masks come as they load.
  ASSERT_TRUE(RunUntil([&] { return drawn.size() == boxes.size() && drawn[23010101].mask != ""; }, 5));

  const DrawnBox& portrait = drawn[21012701];
  EXPECT_EQ(portrait.picture, "head_hero/icon");
  EXPECT_EQ(portrait.mask, "head_mask");
  EXPECT_EQ(portrait.frame, UIResPool::instance->LoadSprite("common2/hero_head0"));
  EXPECT_EQ(portrait.corner, UIResPool::instance->LoadSprite("common/icon_head"));
  EXPECT_EQ(drawn[21010602].picture, "hero");
  EXPECT_EQ(drawn[21010602].mask, "head_mask2");
  // Each fragment shows its own picture alone, though a seed draws the hero's before the piece's.
  EXPECT_EQ(drawn[21010601].picture, "fragment/icon_hero");
  EXPECT_EQ(drawn[23010101].picture, "fragment/icon_equip");
  EXPECT_EQ(drawn[23010101].mask, "fragment_mask");
  EXPECT_EQ(drawn[21010115].picture, "icon");
  EXPECT_EQ(drawn[21010115].mask, "");
  EXPECT_EQ(drawn[21010115].count, "5");
  // The helmet's stars show, and not the count of the fruit drawn before it.
  EXPECT_EQ(drawn[22010301].count, "");
}

/// A boss's history replies bring lines faster than the strip lets one in, every 2 s: a strip shown for long waits on
/// the newest thirty, the oldest giving way, rather than on every line that came.
TEST_F(CommonEffects, AStripWaitsOnItsNewestLinesAlone) {
  const auto host = Shown<SubViews>();
  const Weak<SceneObject> strip = host->FindChild("strip/list");
  // All hundred are added without a frame between them, so none enters the strip before the older
  // ones have given way.
  for (int reply = 0; reply < 100; ++reply) host->strip->AddText(ToText(reply));
  RunFor(1);
  EXPECT_THAT(ActiveTexts(strip), ElementsAre(ToText(100 - CommonDanmuLogic::kMaxWaiting)));
}

// A line fades as its left end nears the strip's left edge and is gone there, so the edge cuts no letter; one too long
// to start clear of the fade fades by the share of it still inside.
TEST_F(CommonEffects, ALineFadesAwayAtTheStripsLeftEdge) {
  const auto host = Shown<SubViews>();
  host->strip->AddText("Quill Marsh dealt 1516 damage");
  RunFor(0.5);
  const Weak<SceneObject> line = host->FindChild("strip/list")->Child(0);
  ASSERT_TRUE(line->IsActiveSelf());
  const float strip = line->Parent()->rectTransform()->Size().x;
  const float width = line->rectTransform()->Size().x;
  // The line has to be long enough for its fade to be seen, and short enough to enter with its
  // left end more than 200 clear of the edge; otherwise the full opacity checked below would never
  // occur.
  ASSERT_GT(width, 100);
  ASSERT_LT(width, strip - 200);
  const auto alpha = [&] { return line->GetComponent<CanvasRenderer>()->alpha(); };
  // How far the line's left end stands from the strip's left edge.
  const auto room = [&] { return strip + line->rectTransform()->AnchoredPosition().x - width; };
  WaitUntil("the line's left end near the edge", [&] { return room() < 200; });
  EXPECT_EQ(alpha(), 1);
  WaitUntil("the line's left end nearer", [&] { return room() < 80; });
  EXPECT_GT(alpha(), 0.1F);
  EXPECT_LT(alpha(), 0.55F);
  WaitUntil("the line's left end at the edge", [&] { return room() <= 0; });
  EXPECT_EQ(alpha(), 0);

  // Long enough to take the other path of the fade, where the opacity depends on the share inside
  // and not on the left end.
  const std::string long_line(120, 'x');
  host->strip->AddText(long_line);
  Weak<SceneObject> wide;
  WaitUntil("the long line drifting", [&] {
    for (const auto& item : line->Parent()->Children()) {
      if (item->IsActiveSelf() && mygui_ext::GetText(item) == long_line) wide = item;
    }
    return wide != nullptr;
  });
  // How far the line's right end stands from the strip's left edge, which is how much of the line
  // is still to leave.
  const auto inside = [&] { return strip + wide->rectTransform()->AnchoredPosition().x; };
  // The most that can be inside at once: the whole line, or the strip's width if the line is
  // wider. Dividing by it makes the opacity start at 1 and fall to about 0.5 when half is out.
  const float shown = std::min(wide->rectTransform()->Size().x, strip);
  WaitUntil("half the long line out", [&] { return inside() < shown / 2; });
  EXPECT_NEAR(wide->GetComponent<CanvasRenderer>()->alpha(), inside() / shown, 0.02F);
}

// A line enters at the height of its lane, named after it. A strip shown again starts empty: what waited, and what
// came while it was hidden, is dropped.
TEST_F(CommonEffects, AStripShownAgainStartsEmpty) {
  const auto host = Shown<SubViews>();
  const Weak<SceneObject> strip = host->FindChild("strip/list");
  for (const char* line : {"a", "b", "c"}) host->strip->AddText(line);
  RunFor(0.2);
  ASSERT_THAT(ActiveTexts(strip), ElementsAre("a"));
  const Weak<SceneObject> first = strip->Child(0);
  // The item's name is its lane's number, and a lane is an eighth of the strip's height: lane 2 of
  // a strip 400 high lies at 100.
  const int lane = std::stoi(first->name);
  EXPECT_NEAR(first->rectTransform()->AnchoredPosition().y, strip->rectTransform()->Size().y * lane / 8, 0.01);
  host->Hide();
  host->strip->AddText("d");
  host->Show();
  WaitUntilShown(host);
  // Longer than the 2 s between two lines, so a "b", "c" or "d" still waiting would have entered
  // by now. The "e" then shows that the strip works on.
  RunFor(3);
  EXPECT_THAT(ActiveTexts(host->FindChild("strip/list")), ElementsAre());
  host->strip->AddText("e");
  RunFor(0.2);
  EXPECT_THAT(ActiveTexts(host->FindChild("strip/list")), ElementsAre("e"));
}

// The chosen items show chosen; "back" and "btn_exit" hide the picker and tell its owner, another button does nothing.
TEST_F(CommonEffects, APickerShowsItsChoicesAndClosesByItsButtons) {
  const auto host = Shown<SubViews>();
  for (const int32_t id : {21010115, 21010346, 21012701, 21010114, 21010601}) {
    const auto& info = host->picker->itemlist.emplace_back(New<SelectItemInfo>());
    info->baseinfo = DB::EquipBaseDic[id];
    info->check = id == 21010346 || id == 21012701;
  }
  int closed = 0;
  host->picker->Onclose = Unowned([&closed] { ++closed; });
  const Weak<SceneObject> node = host->FindChild("picker");
  host->picker->InitLogic(node);
  RunFor(0.3);
  const Weak<LightList> list = host->FindChild<LightList>("picker/scroll/list");
  EXPECT_EQ(list->GetSelectedItemCount(), 2);
  // The second entry, 21010346, is the first of the two marked as chosen.
  EXPECT_EQ(list->GetSelectedItem()->data().As<SelectItemInfo>(), host->picker->itemlist[1]);
  for (const char* button : {"btn_other", "back", "btn_exit"}) {
    SCOPED_TRACE(button);
    // An earlier button may have hidden the picker, so each round starts with it switched on and
    // the count at zero.
    node->SetActive(true);
    RunFor(0.1);
    closed = 0;
    // A widget of that name under the picker's object, which hears its click.
    list->sceneObject()->name = button;
    // The click goes straight to the listener on the picker's node with the list as its source, so
    // the source's name alone decides what happens. The name is put back at once, for the next
    // round.
    node->GetComponent<UIEventListener>()->HandleEvent(*list, UIEvent::Click, nullptr);
    list->sceneObject()->name = "list";
    const bool closes = std::string_view(button) != "btn_other";
    EXPECT_EQ(closed, closes ? 1 : 0);
    EXPECT_EQ(node->IsActiveSelf(), !closes);
  }
}

// Covers the strip and the menu in ordinary use: lines enter one by one and leave again, and each
// tap on the menu is reported with its item.
TEST_F(CommonEffects, SubViewsDriftTheirLinesAndKeepReportingChoices) {
  const auto host = Shown<SubViews>();
  const Weak<SceneObject> strip = host->FindChild("strip/list");
  for (const char* line : {"a", "b", "c"}) host->strip->AddText(line);
  RunFor(3);
  // Lines enter 2 s apart, so after 3 s "a" and "b" are drifting and "c" still waits. Ten seconds
  // later "a" has left and "c" has come in.
  EXPECT_THAT(ActiveTexts(strip), ElementsAre("a", "b"));
  EXPECT_NE(strip->Child(0)->name, strip->Child(1)->name) << "they share a lane";
  RunFor(10);
  EXPECT_THAT(ActiveTexts(strip), ElementsAre("b", "c"));

  std::string chosen;
  host->menu->OnSelectdEvent.Add(Unowned([&](Ref<SimpleMenuItem> item) { chosen += item->title; }));
  // The second item is tapped first, so the expected text tells the order of the taps, and the
  // last one leaves the first item selected.
  for (const int index : {1, 0}) Tap(host->FindChild("menu/list")->Child(index));
  EXPECT_EQ(chosen, "ItemsHeroes");
  EXPECT_TRUE(host->menu->item_list[0]->select_flag && !host->menu->item_list[1]->select_flag)
      << "the selection follows the last tap";
}

}  // namespace
}  // namespace dravik
