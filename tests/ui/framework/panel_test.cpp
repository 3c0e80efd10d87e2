/*
 * Follows panels from Show to the release of their last node, and checks how several of them share
 * the screen, the input and the back key. A panel with a tree file does not appear inside Show: a
 * later frame builds the tree and calls init and show, and hiding calls hide and term and frees
 * the nodes. Tests therefore wait before they touch a node, and read the order of events from the
 * hook log. Panel tests look mostly at one panel's life, PanelStack tests at the order and cover
 * of several, and DrawnPanel tests read back drawn pixels.
 */
#include "net/status/connecting_tips_panel.h"
#include "platform/canvas/canvas_group.h"
#include "platform/host/folders.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "tests/ui/framework/panel_fixture.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/panel/drag_manager.h"
#include "ui/framework/panel/screenshot.h"
#include "ui/framework/panel/simple_panel.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/framework/ui_bundle.h"
#include "ui/framework/ui_res_loader.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/text/text.h"
#include "ui/widgets/events/drag_and_drop.h"

namespace dravik {
namespace {

using Panel = PanelFixture;
using PanelStack = PanelFixture;

constexpr int kDepth = PanelDepth::Normal;
// The dialog is 400 x 600 in the middle of 540 x 960, so it spans 70 to 470 one way and 180 to 780
// the other, and this point lies outside it.
const Vector2 kBesideTheDialog{10, 10};

float AlphaOf(const Ref<ProbePanel>& panel) { return panel->info()->group->alpha; }

// The argument is a strong reference kept in the running routine, so a task that was not stopped
// with its panel would keep the panel alive and show up in the count.
Routine Forever(Ref<UILogic> /*held*/) {
  while (true) co_yield 0;
}

TEST_F(Panel, EveryShowingBuildsBindsAndFreesTheTree) {
  // The folder, the capital and the extension are all dropped from the name: the tree found is
  // "dialog", as the path below shows.
  const auto panel = New<ProbePanel>("Folder/Dialog.x");
  panel->AddChild<ProbeView>("bar", "bar");
  int hidden = 0;
  panel->OnHideEvent.Add(Unowned([&] { ++hidden; }));
  // One panel object is shown twice. Hiding frees its tree, so the second round has to build and
  // bind it all again.
  for (int round = 0; round < 2; ++round) {
    panel->Show();
    // Between Show and the build the panel counts as shown but is neither visible nor found by its
    // class.
    EXPECT_TRUE(panel->IsShow() && !panel->Visible() && !UIManager::FindPanel<ProbePanel>());
    ASSERT_TRUE(RunUntil([&] { return panel->Visible(); }, 2));
    // The panel's own hooks come before those of its child on the way in, and after them on the
    // way out.
    EXPECT_EQ(TakeHooks(), "p.init p.show bar.init bar.show");
    EXPECT_EQ(UIManager::FindPanel<ProbePanel>(), panel);
    const Node button = panel->FindChild("btn_ok");
    EXPECT_EQ(button->Path(), "UI Root/ProbePanel canvas/dialog/btn_ok");
    EXPECT_EQ(mygui_ext::GetSpriteName(button->GetComponent<Image>()), "flag_full");

    panel->Hide();
    EXPECT_EQ(TakeHooks(), "bar.hide bar.term p.hide p.term");
    EXPECT_FALSE(button || panel->sceneObject() || panel->info());
  }
  // Two hides but one call: a listener of OnHideEvent is gone after the first hide and would have
  // to be added again for the next.
  EXPECT_EQ(hidden, 1);
}

TEST_F(Panel, AClosedPanelLeavesNothingAlive) {
  const auto visit = [] {
    Weak<ProbePanel> panel =
        ShowNew<ProbePanel>("dialog", kDepth, ShowMode::Modal, BackgroundMode::SolidColor, ShowEffect::TipsPanel);
    const Weak<ProbeView> page = panel->AddChild<ProbeView>("page", "page");
    page->SetLocalVisible(true);
    ASSERT_TRUE(RunUntil([&] { return page->Visible(); }, 2));
    // These endless tasks hold the view and the panel, so both can go only if closing stops the
    // tasks.
    page->StartTask("loop", Forever(page));
    panel->StartTask("loop", Forever(panel));
    panel->AddTempItem("sa_common", LoadingSpeed::UI);
    UILogic::AddFlag("ProbePanel/btn_ok", -5, -5);
    RunFor(0.3);
    Tap(panel->FindChild("btn_close"));
    EXPECT_FALSE(panel || page);
    // Flags and pooled resources outlast a panel, so they are given back here, and two seconds are
    // run for what goes later.
    UILogic::ResetFlags();
    GameResPool::ClearUnused();
    UIResPool::instance->ClearUnused();
    RunFor(2);
  };
  // The first visit fills the node pools.
  visit();
  // Counting begins after the first visit, so only what the second one adds and fails to free is
  // reported.
  LiveObjects::StartCounting();
  visit();
  EXPECT_THAT(LiveObjects::CountByClass(), testing::IsEmpty());
  EXPECT_EQ(ProtoCacheManager::GetCounts().used, 0);
  EXPECT_EQ(UIManager::RootGo()->ChildCount(), 0);
  EXPECT_FALSE(UIResPool::instance->GetAtlasInfo("common") || UIResPool::instance->GetAtlasInfo("common2"));
}

TEST_F(Panel, HooksMayHideOrShowTheirOwnPanel) {
  // Hidden inside init, the panel never reaches its show, so it gets term but no hide. Hidden
  // inside show, it gets both. The child logs nothing in either case, as the panel is gone before
  // its turn.
  for (const auto& [hook, expected] : {std::pair("init", "p.init p.term"), {"show", "p.init p.show p.hide p.term"}}) {
    const auto panel = New<ProbePanel>("dialog", kDepth, ShowMode::Modal, BackgroundMode::None, ShowEffect::Alpha);
    panel->AddChild<ProbeView>("bar", "bar");
    panel->on.Set(hook, {panel, &MyPanel2::Hide});
    panel->Show();
    RunFor(0.5);
    EXPECT_EQ(TakeHooks(), expected);
    EXPECT_FALSE(panel->IsShow() || panel->Visible());
    EXPECT_TRUE(UIManager::PanelList().empty());
  }
  const auto panel = Open("dialog");
  // Shown again from inside its own hide: the old tree still gets its term before the new one is
  // built.
  panel->on.Set("hide", Unowned([&] { panel->Show(); }));
  panel->Hide();
  // Without this, the hide at the end of the test would open the panel once more.
  panel->on.clear();
  RunFor(0.5);
  EXPECT_EQ(TakeHooks(), "p.hide p.term p.init p.show");
  // Only one canvas is left, so the old one did not stay beside the new.
  EXPECT_EQ(UIManager::RootGo()->ChildCount(), 1);
}

TEST_F(Panel, ALoadingPanelWaitsForItsTimeAndCanBeClosed) {
  const auto panel = New<ProbePanel>("dialog", kDepth, ShowMode::Modal, BackgroundMode::None, ShowEffect::Alpha);
  panel->DelayShow(1);
  RunFor(0.9);
  // After 0.9 of its 1 second nothing is built, so there is no effect to play and the hide takes
  // place at once. The 0.5 seconds that follow pass the planned time and must bring nothing up.
  panel->PlayHide();
  EXPECT_FALSE(panel->IsShow());
  RunFor(0.5);
  EXPECT_EQ(TakeHooks(), "");
  EXPECT_EQ(UIManager::RootGo()->ChildCount(), 0);

  panel->HideAndClear();
  const ExpectedErrors errors;
  // A cleared panel cannot be used again: Show reports it and leaves the panel closed.
  panel->Show();
  EXPECT_TRUE(errors.Has("ProbePanel.Show, 界面已经被清空") && !panel->IsShow());
}

TEST_F(Panel, ADamagedTreeFailsOnlyItsOwnPanel) {
  const auto below = Open("dialog");
  Bytes cut = DialogBytes();
  // Half a file fails while it is read, and "unknown" has no file at all. Both must end in the
  // same reports.
  cut.resize(cut.size() / 2);
  AddFile("ui/ui_cut.da0", cut);
  for (const char* name : {"cut", "unknown"}) {
    const ExpectedErrors errors;
    const auto broken = ShowNew<ProbePanel>(name, kDepth, ShowMode::Modal, BackgroundMode::SolidColor);
    RunFor(0.5);
    EXPECT_TRUE(errors.Has(Format("LoadTree, key:ui_{0}.da0", name)) && errors.Has("_Show, build go failed!")) << name;
    EXPECT_FALSE(broken->IsShow()) << name;
    EXPECT_FALSE(broken->info()) << name;
    // The broken panel was modal with a background, so this tap gets through only if no layer of
    // it stayed behind.
    Tap(below->FindChild("btn_ok"));
    EXPECT_EQ(TakeHooks(), "p.btn_ok");
    broken->Hide();
  }
}

// Two users of one tree file share its bundle, which is kept for a while after they let go and is then given again
// as it was.
TEST_F(Panel, UsersOfOneTreeShareItsBundleWhichOutlivesThemForAWhile) {
  const Ref<IUIResLoader> loader = UIResPool::instance->res_loader;
  // Each user takes the bundle under a name and gives it back under the same one.
  const Ref<UIBundle3> first = loader->GetUIBundle("ui_dialog.da0", "first", LoadingSpeed::UI);
  EXPECT_EQ(loader->GetUIBundle("ui_dialog.da0", "second", LoadingSpeed::UI), first);
  ASSERT_TRUE(RunUntil([&] { return first->IsDone(); }, 2));
  // A tree is built and freed in between, so the third user gets a bundle that has already been
  // used.
  const Weak<SceneObject> root = first->Build({}, UIManager::RootGo()->GetOrAddComponent<UIState>());
  ASSERT_TRUE(root);
  UIBundle3::Free(root);
  first->Release("first");
  first->Release("second");
  RunFor(1);
  // One second after the last release it is still the same object and already loaded, so nothing
  // is read again.
  EXPECT_EQ(loader->GetUIBundle("ui_dialog.da0", "third", LoadingSpeed::UI), first);
  EXPECT_TRUE(first->IsDone());
  first->Release("third");
}

TEST_F(Panel, EffectsFadeAndSlideAndEndInHide) {
  const auto panel =
      ShowNew<ProbePanel>("dialog", kDepth, ShowMode::Modal, BackgroundMode::None, ShowEffect::TipsPanel);
  ASSERT_TRUE(RunUntil([&] { return panel->Visible(); }, 2));
  const Weak<RectTransform> root = panel->cachedRectTransform();
  // The first visible frame is the start of the effect: fully transparent and 160 units below its
  // place.
  EXPECT_EQ(AlphaOf(panel), 0);
  EXPECT_EQ(root->AnchoredPosition(), Vector2(0, -160));
  // Five steps are half of the effect, and seven more pass its end. Until then the panel's own
  // buttons take no input.
  Step(5);
  EXPECT_NEAR(AlphaOf(panel), 0.5, 0.01);
  EXPECT_FALSE(UIManager::IsCanInput(panel->FindChild("btn_ok")));
  Step(7);
  EXPECT_EQ(root->AnchoredPosition(), Vector2(0));
  EXPECT_TRUE(UIManager::IsCanInput(panel->FindChild("btn_ok")));

  int hides = 0;
  MyPanel2::OnStartHideEvent.Add(Unowned([&] { ++hides; }));
  EXPECT_TRUE(UIManager::OnPressBack());
  Step(5);
  EXPECT_NEAR(AlphaOf(panel), 0.5, 0.01);
  // A second PlayHide during the hide cuts it short and closes the panel at once.
  panel->PlayHide();
  EXPECT_FALSE(panel->IsShow());
  Open(panel)->PlayHide();
  panel->Hide();
  // The back key and the PlayHide after reopening each started a hide. The PlayHide that cut one
  // short and the plain Hide did not count.
  EXPECT_EQ(hides, 2);
  // The event is shared by all panels and its listener refers to a local variable, so it must not
  // outlast this test.
  MyPanel2::OnStartHideEvent.Clear();
}

TEST_F(Panel, TheTreesOwnAnimationsRunInTurnAndDelayTheHide) {
  const auto add = [](const Node& node, UIAnim::Timing timing, bool fades) {
    const Weak<UIAnim> anim = node->AddComponent<UIAnim>();
    node->AddComponent<CanvasGroup>();
    anim->timing = timing;
    anim->change_alpha = fades;
    return anim;
  };
  AddDialog("animated", [&](const Node& root) {
    const Weak<UIAnim> second = add(root->Find("btn_close"), UIAnim::Timing::Show, true);
    // The second animation waits for the first to end and then for its own 0.5 seconds, so the two
    // run one after the other.
    second->prev_anim = add(root->Find("btn_ok"), UIAnim::Timing::Show, true);
    second->time_wait = 0.5F;
    second->play_sound_id = "ding";
    add(root->Find("bar"), UIAnim::Timing::Hide, true)->time_wait = 0.3F;
    add(root->Find("page"), UIAnim::Timing::Hide, true);
  });
  AddDialog("plain", [&](const Node& root) { add(root->Find("bar"), UIAnim::Timing::Hide, false)->time_wait = 0; });
  UIAnim::PlaySoundHandler = [](Weak<UIState>, std::string id) {
    // The handler is called for animations without a sound as well, with an empty id, which is not
    // worth a note.
    if (!id.empty()) g_hooks.push_back(id);
  };
  const auto panel = Open("animated");
  const auto alpha = [&](const char* id) { return panel->FindChild<CanvasGroup>(id)->alpha; };
  // By now the first animation has ended and the second is still waiting. The bar's animation is
  // for the hide, so the bar stays fully visible.
  RunFor(0.4);
  EXPECT_EQ(Vector3(alpha("btn_ok"), alpha("btn_close"), alpha("bar")), Vector3(1, 0, 1));
  RunFor(0.4);
  EXPECT_EQ(alpha("btn_close"), 1);
  EXPECT_EQ(TakeHooks(), "ding");

  // The animation on the inactive page never runs, and must not be waited for.
  panel->PlayHide();
  // The bar waits 0.3 seconds of the hide, so at 0.44 it is in the middle of its fade, and 0.2
  // seconds later the panel is gone.
  RunFor(0.44);
  EXPECT_NEAR(alpha("bar"), 0.5, 0.25);
  RunFor(0.2);
  EXPECT_FALSE(panel->IsShow());

  // Freed nodes are pooled and can come back in another tree. This bar has an animation that does
  // not fade, so its alpha must stay 1 and not take over the fading of the earlier tree.
  const auto reuser = Open("plain");
  reuser->FindChild<UIAnim>("bar")->SetTiming(UIAnim::Timing::Hide);
  RunFor(0.3);
  EXPECT_EQ(reuser->FindChild<CanvasGroup>("bar")->alpha, 1);
}

// A panel that asks for its hide at each update, as the delay hint does once its time is up, plays its hide to the end:
// asking again would cut it short.
TEST_F(Panel, OneThatAsksForItsHideAtEachUpdatePlaysItToTheEnd) {
  // The test dialog is stored under the name of the tree that DelayPanel loads, with a fading hide
  // animation on its bar.
  AddDialog("net_delay_panel", [&](const Node& root) {
    const Node bar = root->Find("bar");
    bar->AddComponent<CanvasGroup>();
    const Weak<UIAnim> anim = bar->AddComponent<UIAnim>();
    anim->timing = UIAnim::Timing::Hide;
    anim->change_alpha = true;
  });
  const auto panel = ShowNew<network::DelayPanel>();
  ASSERT_TRUE(RunUntil([&] { return panel->Visible(); }, 2));
  // Nobody here calls for the hide: the panel's own update does so once its time is up.
  ASSERT_TRUE(RunUntil([&] { return panel->IsHiding(); }, 6));
  const auto alpha = [&] { return panel->FindChild<CanvasGroup>("bar")->alpha; };
  // Three steps into the hide the panel has asked again each time, yet it is still there and only
  // partly faded.
  Step(3);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  EXPECT_TRUE(RunUntil([&] { return !panel->IsShow(); }, 1));
}

// An animation that lacks its fading group is told, with its node, and plays the rest; a hide over show animations
// only does not wait; a build collects no more than 512 animations.
TEST_F(Panel, AnAnimationLackingItsGroupPlaysTheRestAndAHideOverShowAnimationsDoesNotWait) {
  AddDialog("lacking", [&](const Node& root) {
    // The bar gets no CanvasGroup, although change_alpha needs one.
    const Weak<UIAnim> anim = root->Find("bar")->AddComponent<UIAnim>();
    anim->timing = UIAnim::Timing::Show;
    anim->change_alpha = true;
    anim->play_sound_id = "ding";
    anim->time_wait = 0.3F;
  });
  // The former handler is put back when this goes out of scope.
  const ScopedValue sounds(UIAnim::PlaySoundHandler, [](Weak<UIState>, std::string id) {
    if (!id.empty()) g_hooks.push_back(id);
  });
  const ExpectedErrors errors;
  const auto panel = Open("lacking");
  EXPECT_TRUE(errors.Has("change_alpha 需要组件 CanvasGroup, path:UI Root/ProbePanel canvas/lacking/bar"));
  RunFor(0.4);
  // The sound, due after the 0.3 seconds of waiting, is still played although the fading cannot
  // be.
  EXPECT_EQ(TakeHooks(), "ding");
  // The tree has only a show animation, so there is nothing to wait for and one step is enough.
  panel->PlayHide();
  Step();
  EXPECT_FALSE(panel->IsShow());

  const Weak<UIAnim> anim = widget_stage::AddNode(nullptr, "anims", {})->AddComponent<UIAnim>();
  // The same animation is added each time and counts each time; the 513th is left out.
  for (int i = 0; i < 513; ++i) UIAnim::AddToList(anim);
  EXPECT_EQ(UIAnim::GetLastAnim()->size(), 512);
}

// A panel that cannot hide stays whatever closes it, and one that clears itself at its hiding is never shown again.
TEST_F(Panel, OneThatCannotHideStaysAndOneThatClearsAtItsHideIsNeverShownAgain) {
  const auto stuck = Open("dialog", kDepth, ShowMode::Modal, BackgroundMode::None, ShowEffect::Alpha);
  // From here on hiding at once, hiding with the effect, the close button and the back key must
  // all leave the panel as it is. Show is blocked too, since on an open panel it would close and
  // rebuild it.
  stuck->SetCantHide();
  stuck->Hide();
  stuck->PlayHide();
  Tap(stuck->FindChild("btn_close"));
  // The key still counts as used, although nothing closes.
  EXPECT_TRUE(UIManager::OnPressBack());
  stuck->Show();
  RunFor(0.5);
  EXPECT_EQ(TakeHooks(), "");
  EXPECT_TRUE(stuck->Visible());
  EXPECT_EQ(UIManager::PanelList().size(), 1);
  EXPECT_EQ(AlphaOf(stuck), 1);

  const auto once = Open(New<ProbePanel>(PanelSettings{.tree = "dialog", .clear_when_hide = true}));
  once->Hide();
  const ExpectedErrors errors;
  once->Show();
  EXPECT_TRUE(errors.Has("ProbePanel.Show, 界面已经被清空") && !once->IsShow());
}

// Without autoplay the tree's own animations never run: the show plays nothing, and the hide plays the effect or
// hides at once.
TEST_F(Panel, WithoutAutoplayItsTreesAnimationsNeverRunAndTheHideTakesTheEffect) {
  AddDialog("animated", [&](const Node& root) {
    const Node bar = root->Find("bar");
    const Weak<UIAnim> anim = bar->AddComponent<UIAnim>();
    bar->AddComponent<CanvasGroup>();
    anim->timing = UIAnim::Timing::Show;
    anim->change_alpha = true;
  });
  for (const ShowEffect effect : {ShowEffect::Alpha, ShowEffect::None}) {
    const auto panel = New<ProbePanel>(PanelSettings{.tree = "animated", .effect = effect, .ui_anim_autoplay = false});
    panel->Show();
    ASSERT_TRUE(RunUntil([&] { return panel->Visible(); }, 2));
    // Fully opaque in its first visible frame, even with the Alpha effect: without autoplay the
    // show has nothing to play.
    EXPECT_EQ(AlphaOf(panel), 1);
    RunFor(0.1);
    EXPECT_EQ(panel->FindChild<CanvasGroup>("bar")->alpha, 1);
    panel->PlayHide();
    // Without an effect the panel is gone when PlayHide returns. With Alpha it is still there,
    // half faded after 0.1 seconds and gone by 0.3.
    EXPECT_EQ(panel->IsShow(), effect != ShowEffect::None);
    RunFor(0.1);
    if (effect != ShowEffect::None) EXPECT_NEAR(AlphaOf(panel), 0.5, 0.1);
    RunFor(0.2);
    EXPECT_FALSE(panel->IsShow());
  }
}

// The fastest panel skips the delay and the busy frames, but never builds in the frame of its showing.
TEST_F(Panel, TheFastestBuildsAtTheNextFrameWhateverItsDelay) {
  // Its tree is at hand from then on.
  Open("dialog")->Hide();
  for (const bool fastest : {true, false}) {
    const auto panel = New<ProbePanel>(PanelSettings{.tree = "dialog", .fastest = fastest});
    panel->DelayShow(5);
    // Even the fastest one is not built inside the call, so a caller can still finish setting it
    // up.
    EXPECT_FALSE(panel->Visible());
    Step();
    EXPECT_EQ(panel->Visible(), fastest);
    RunFor(1);
    // The other one still waits, as only about one of its five seconds has passed.
    EXPECT_EQ(panel->Visible(), fastest);
    panel->Hide();
  }
}

// A new background of a shown panel lies first under its canvas and brings its hide flag; an alpha without a flag is
// ignored.
TEST_F(Panel, ANewBackgroundLiesUnderItsTreeAndBringsItsFlag) {
  const auto below = Open("dialog");
  const auto panel = Open("dialog");
  // With no hide flag there is nothing for the alpha to act on, so it reads back as 0 and the
  // panel below stays opaque.
  panel->set_hideAlpha(0.5F);
  EXPECT_EQ(panel->hideAlpha(), 0);
  EXPECT_EQ(AlphaOf(below), 1);
  panel->UpdateBackground(BackgroundMode::SolidColor, HideFlag::HideUI);
  const Node layer = panel->GetBackGround();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->name, CompId::BACKGROUND);
  // The first child of the canvas is drawn before its siblings, so the layer lies behind the
  // dialog and does not cover it.
  EXPECT_EQ(layer->SiblingIndex(), 0);
  EXPECT_EQ(panel->hideFlag(), HideFlag::HideUI);
  EXPECT_EQ(layer->GetComponent<Image>()->color(), MyPanel2::DEF_SOLID_COLOR);
  panel->set_hideAlpha(0.5F);
  EXPECT_EQ(AlphaOf(below), 0.5F);
  panel->Hide();
  // The layer is checked after a step, and by then it must be gone and the panel below back at
  // full alpha.
  Step();
  EXPECT_FALSE(layer);
  EXPECT_EQ(AlphaOf(below), 1);
  // On a closed panel the call makes no layer, as there is no canvas to put it under.
  panel->UpdateBackground(BackgroundMode::SolidColor, HideFlag::HideUI);
  EXPECT_FALSE(panel->GetBackGround());
}

TEST_F(Panel, ItsClosingClicksHideItWithoutReachingOnClick) {
  // btn_ok closes because closes_on names it, btn_close without being named. Neither reaches
  // OnClick, while btn_gold does.
  for (const char* button : {"btn_ok", "btn_close"}) {
    const auto panel = Open(New<ProbePanel>(PanelSettings{.tree = "dialog", .closes_on = {"btn_ok"}}));
    Tap(panel->FindChild("btn_gold"));
    Tap(panel->FindChild(button));
    EXPECT_EQ(TakeHooks(), "p.btn_gold p.hide p.term") << button;
  }
}

class RoutedPanel : public ProbePanel {
 public:
  explicit RoutedPanel(bool asks_first) : ProbePanel("exit_dialog") {
    ClickOn("btn_gold", &RoutedPanel::Gold);
    if (asks_first) ClickOn(CompId::BTN_EXIT, &RoutedPanel::Ask);
    // The type of the method's parameter decides which data comes to it: only a click on something
    // that carries a FlagInfo.
    ClickOnData(&RoutedPanel::Flagged);
  }

 private:
  void Gold() { Note("gold"); }
  void Ask() { Note("ask"); }
  void Flagged(const Ref<FlagInfo>& flag) { Note("flag " + flag->go_name); }
};

TEST_F(Panel, ItsExitClosesItAndItsRoutedClicksReachTheirMethodsInsteadOfOnClick) {
  AddDialog("exit_dialog",
            [](const Node& root) { widget_stage::AddWidget<Button>(root, "btn_exit", {300, 0, 100, 100}); });
  const auto panel = Open(New<RoutedPanel>(false));
  Tap(panel->FindChild("btn_gold"));
  Tap(panel->FindChild("btn_ok"));
  Tap(panel->FindChild("btn_exit"));
  // The exit button closes by itself when it has no route. btn_ok has none either, but falls
  // through to OnClick.
  EXPECT_EQ(TakeHooks(), "p.gold p.btn_ok p.hide p.term");
  // A window whose exit asks first routes it to its own method, and stays.
  const auto asking = Open(New<RoutedPanel>(true));
  Tap(asking->FindChild("btn_exit"));
  EXPECT_EQ(TakeHooks(), "p.ask");
  EXPECT_TRUE(asking->Visible());
  // A click given by name, as the guide copies a tap, takes the same roads.
  asking->Debug_OnClick("btn_gold");
  asking->Debug_OnClick("btn_ok");
  EXPECT_EQ(TakeHooks(), "p.gold p.btn_ok");
  // A button that carries data, or lies in a row that does, goes to the data's method before its own route.
  const Ref<FlagInfo> flag = New<FlagInfo>();
  flag->go_name = "gold";
  mygui_ext::SetData(asking->FindChild("btn_gold"), flag);
  // The 7 is data too, but not a FlagInfo, so this click passes over the data's method and takes
  // the button's own route.
  mygui_ext::SetData(asking->FindChild("btn_exit"), 7);
  Tap(asking->FindChild("btn_gold"));
  Tap(asking->FindChild("btn_exit"));
  EXPECT_EQ(TakeHooks(), "p.flag gold p.ask");
}

TEST_F(Panel, ClicksOnNothingAreInsideOrOutside) {
  const auto below = Open("dialog");
  below->label = "below";
  for (const ShowMode mode : {ShowMode::Modal, ShowMode::Normal}) {
    // A normal panel hears them through its background layer.
    const BackgroundMode background = mode == ShowMode::Normal ? BackgroundMode::SolidColor : BackgroundMode::None;
    const auto panel = Open("dialog", kDepth, mode, background);
    // The middle of the dialog holds no button, as the page there is inactive, so this click is on
    // the background. The next one lies beside the dialog.
    TapAt({270, 480});
    TapAt(kBesideTheDialog);
    EXPECT_EQ(TakeHooks(), "p.__background__ p.__outside__");
    panel->Hide();
    TakeHooks();
    Open(New<ProbePanel>(PanelSettings{
        .tree = "dialog", .depth = kDepth, .mode = mode, .background = background, .closes_on = {CompId::OUTSIDE}}));
    TapAt(kBesideTheDialog);
    EXPECT_EQ(TakeHooks(), "p.hide p.term");
  }
  // A panel in Effect mode lies on top but lets clicks through, so the tap reaches the dialog
  // below.
  Open("dialog", kDepth, ShowMode::Effect);
  Tap(below->FindChild("btn_ok"));
  EXPECT_EQ(TakeHooks(), "below.btn_ok");
}

TEST_F(Panel, ADragShowsACopyAndEndsInADrop) {
  AddDialog("drag", [](const Node& root) {
    root->Find("btn_ok")->AddComponent<Dragable>();
    root->Find("btn_close")->AddComponent<Dropable>();
  });
  const auto panel = Open("drag");
  const Vector2 from = CenterOf(panel->FindChild("btn_ok"));
  // Let go over nothing that takes drops, a drag leaves neither a drop nor a click in the log.
  Drag(from, kBesideTheDialog);
  EXPECT_EQ(TakeHooks(), "");
  // Runs inside the drop, while the dragged copy still exists. The copy hangs in the topmost panel
  // and has to be over the target by then.
  panel->on.Set("btn_ok>btn_close", Unowned([&] {
    const Node copy = UIManager::PanelList().back()->go->Child(0)->Child(0);
    EXPECT_LT(glm::distance(CenterOf(copy), CenterOf(panel->FindChild("btn_close"))), 1);
  }));
  Drag(from, CenterOf(panel->FindChild("btn_close")));
  EXPECT_EQ(TakeHooks(), "p.btn_ok>btn_close");
  EXPECT_FALSE(DragManager2::IsDraging());
  EXPECT_EQ(UIManager::PanelList().size(), 1);

  // The dragged widget going away ends the drag in the next frame.
  InputQueue::MoveMouse(from);
  InputQueue::SetButton(MouseButton::kLeft, true);
  Step();
  for (int step = 1; step <= 3; ++step) {
    InputQueue::MoveMouse(from + Vector2(20.0F * static_cast<float>(step), 0));
    Step();
  }
  EXPECT_TRUE(DragManager2::IsDraging());
  panel->FindChild("btn_ok")->SetActive(false);
  Step(2);
  EXPECT_FALSE(DragManager2::IsDraging());
  EXPECT_EQ(UIManager::PanelList().size(), 1);
  // The drag is already over, so letting go now must bring neither a drop nor a click.
  InputQueue::SetButton(MouseButton::kLeft, false);
  Step();
  EXPECT_EQ(TakeHooks(), "");
}

TEST_F(PanelStack, SortsByDepthThenByAge) {
  const auto top = Open("dialog", PanelDepth::Alert);
  const auto first = Open("dialog");
  const auto second = Open("dialog");
  const auto expect_order = [](const Array<Ref<ProbePanel>>& panels) {
    for (int i = 0; i < panels.size(); ++i) {
      EXPECT_EQ(UIManager::PanelList()[i], panels[i]->info());
      EXPECT_EQ(panels[i]->info()->go->SiblingIndex(), i);
      // The list runs from the lowest panel to the highest, and higher ones stand nearer to the
      // camera: 300, 200 and 100 for three panels.
      EXPECT_EQ(panels[i]->info()->canvas->plane_distance(), 300 - 100 * i);
    }
    Step();
    EXPECT_TRUE(UIManager::IsCanInput(panels.back()->FindChild("btn_ok")));
  };
  expect_order({first, second, top});
  // Brings `first` above the others of its own depth, but not above the Alert panel.
  UIChain::UpdateOrdersManual(first);
  expect_order({second, first, top});
  // Depth 0 is below Normal, so the former top panel goes to the bottom.
  top->ChangeDepth(0);
  expect_order({top, second, first});
  EXPECT_EQ(UIChain::GetPanelListOverPanel(second), Array<Ref<IPanel>>{first});
}

TEST_F(PanelStack, HideFlagsDimWhatLiesBelow) {
  const auto spared = Open("");
  spared->set_ignore_hide_ui(true);
  const auto bottom = Open("");
  // A texture background brings its own hide flag: what lies below gets alpha 0 and its canvas is
  // switched off, except for the panel told to ignore this.
  const auto cover = Open("", kDepth, ShowMode::Normal, BackgroundMode::Texture);
  EXPECT_EQ(Vector2(AlphaOf(spared), AlphaOf(bottom)), Vector2(1, 0));
  EXPECT_FALSE(bottom->IsCanvasEnabled());
  EXPECT_TRUE(UIManager::HideScene());
  EXPECT_EQ(UIManager::RootCamera()->clear_mode, CameraClear::SolidColor);

  // Alphas multiply from veil to veil: one of 0.5 leaves the cover at 0.5, and a second brings it
  // to 0.25.
  for (const float expected : {0.5F, 0.25F}) {
    const auto veil = Open("");
    veil->set_hideFlag(HideFlag::HideUI);
    veil->set_hideAlpha(0.5F);
    EXPECT_EQ(AlphaOf(cover), expected);
  }
  // With the cover itself dimmed, the scene behind it is no longer hidden.
  EXPECT_FALSE(UIManager::HideScene());
  // ForceHide hides the scene in spite of the veils, and also the panel that ignores ordinary
  // hiding.
  cover->set_hideFlag(HideFlag::HideAll | HideFlag::ForceHide);
  EXPECT_TRUE(UIManager::HideScene());
  EXPECT_EQ(AlphaOf(spared), 0);
  UIManager::SetHideUI(true);
  EXPECT_FALSE(UIManager::HideScene() || UIManager::RootCamera()->enabled());
}

TEST_F(PanelStack, TheBackKeyAndPressesBelowFindTheirPanels) {
  const auto base = Open("dialog");
  // A normal panel does not answer the back key, so the press is reported as unused.
  EXPECT_FALSE(UIManager::OnPressBack());
  const auto tip =
      Open(New<ProbePanel>(PanelSettings{.closes_on_press_below = true, .press_below_ignores = "btn_gold"}));
  // A press on the panel below closes the tip, unless it hits the button that press_below_ignores
  // names.
  Tap(base->FindChild("btn_gold"));
  EXPECT_TRUE(tip->IsShow());
  Tap(base->FindChild("btn_ok"));
  EXPECT_FALSE(tip->IsShow());

  const auto modal = Open("dialog", kDepth, ShowMode::Modal);
  const auto effect = Open("", kDepth, ShowMode::ModalEffect);
  // The effect panel above does not count as a cover, so the modal one is still the top active
  // panel, and the back key passes over the effect panel to it.
  EXPECT_TRUE(UIManager::IsTopActive(modal));
  EXPECT_FALSE(UIManager::IsTopActive(base));
  // The reason is kept from the last call of IsTopActive, so it must be read before the next one.
  EXPECT_EQ(UIManager::IsTopActive_ret, UIChain::TopActiveReason::kCovered);
  EXPECT_TRUE(UIManager::OnPressBack());
  EXPECT_TRUE(!modal->IsShow() && effect->IsShow());

  base->set_hide_when_leave_scene(false);
  MyPanel2::HideByLeaveScene();
  EXPECT_TRUE(base->IsShow() && !effect->IsShow());
  // Leaving the scene does not close this panel, and the fixture's clean-up uses that same call,
  // so it is hidden by hand.
  base->Hide();
}

TEST_F(PanelStack, APlaceOnTheScreenCountsFromTheLowestCanvasUpOrDown) {
  const auto panel = Open("dialog");
  widget_stage::AddNode(panel->sceneObject(), "top", {0, 0, 400, 50});
  const Weak<RectTransform> top = panel->FindChild("top")->rectTransform();
  top->SetAnchorMin({0, 1});
  top->SetAnchorMax({1, 1});
  top->SetPivot({0.5F, 1});
  top->SetAnchoredPosition({0, 180});
  // The strip hangs from the dialog's upper edge and is 140 wider than its 400, so it is 540 wide
  // and starts at 0. The edge lies at 780, and 180 more puts the strip's top at 960 and its bottom
  // at 910.
  top->SetSizeDelta({140, 50});
  const auto near = [](const Rect& place, const Rect& expected) {
    return glm::distance(Vector4(place.x, place.y, place.width, place.height),
                         Vector4(expected.x, expected.y, expected.width, expected.height)) < 0.01F;
  };
  EXPECT_TRUE(near(UIManager::GetPosInScreen(top), {0, 910, 540, 50}));
  // Counted down from the top, the same strip starts at 960 - 910 - 50 = 0.
  EXPECT_TRUE(near(UIManager::GetPosInScreen(top, nullptr, true), {0, 0, 540, 50}));
  Open("dialog", PanelDepth::Alert);
  EXPECT_EQ(UIManager::GetFirstRT(), panel->info()->rt);
}

// A canvas put on twice stays once; one whose object someone else destroyed is told and still leaves, and the passes
// meanwhile leave it out.
TEST_F(PanelStack, ACanvasPutOnTwiceStaysOnceAndALostOneStillLeaves) {
  const auto below = Open("dialog");
  const auto panel = Open("dialog", kDepth, ShowMode::Normal, BackgroundMode::Texture);
  const ExpectedErrors errors;
  UIManager::ShowPanel(panel->info());
  EXPECT_TRUE(errors.Has("ShowPanel, aleardy in list!"));
  EXPECT_EQ(UIManager::PanelList().size(), 2);

  // Destroyed behind the manager's back, so its entry stays in the list without an object until
  // the panel is hidden.
  panel->info()->go->DestroyNow();
  // This sets off a pass over the list. The lost canvas must not dim anything any more, so the
  // panel below comes back to 1.
  panel->set_hideAlpha(0.5F);
  EXPECT_EQ(AlphaOf(below), 1);
  panel->Hide();
  EXPECT_TRUE(errors.Has("HidePanel ProbePanel, lost go!"));
  EXPECT_EQ(UIManager::PanelList().size(), 1);
  EXPECT_FALSE(UIManager::HideScene());
}

TEST_F(PanelStack, AnInputLockLastsFourFramesAndNeverOutlivesItsTarget) {
  const auto panel = Open("dialog");
  const Node target = panel->FindChild("btn_ok");
  const Node other = panel->FindChild("btn_close");
  UIManager::OnLockInputDiscardEvent.Add([](Value content) { g_hooks.push_back(content.ToString()); });
  UIManager::LockInput(target, "guide");
  // The manager's update is called by hand so that frames can be counted: other buttons are
  // refused in frames 1 to 4 and take input again in the fifth.
  for (int frame = 1; frame <= 5; ++frame) {
    UIManager::LateUpdate();
    EXPECT_EQ(UIManager::IsCanInput(other), frame == 5) << frame;
  }
  // The content given with the lock is sent four times, as many as the frames in which the other
  // button was refused.
  EXPECT_EQ(TakeHooks(), "guide guide guide guide");

  UIManager::LockInput(target);
  UIManager::LateUpdate();
  // The locked target now lies under a modal panel. The lock must not keep that panel's buttons
  // from working, or the user could not get out.
  const auto cover = Open("dialog", kDepth, ShowMode::Modal);
  UIManager::LateUpdate();
  EXPECT_TRUE(UIManager::IsCanInput(cover->FindChild("btn_close")));
}

TEST_F(Panel, ALightPanelIsBuiltInsideShow) {
  const auto panel = New<Probe<SimplePanel2>>("panels/error_msg", PanelDepth::SysAlert, ShowMode::Modal);
  {
    const ExpectedErrors errors;
    // There is no bundle to load yet. The failure is reported and the panel still counts as shown,
    // so Show can simply be called again.
    panel->Show();
    EXPECT_TRUE(errors.Has("Failed to load AssetBundle!") && panel->IsShow());
  }
  const auto components = [](std::initializer_list<const char*> names) {
    ValueList list = ValueList::Make();
    for (const char* name : names) list->push_back(Value::TableOf({{"component", name}}));
    return list;
  };
  const Value button = Value::TableOf({{"name", "btn_retry"},
                                       {"rect", Value::TableOf({})},
                                       {"components", components({"UIState", "Image", "Button"})}});
  const Value label = Value::TableOf(
      {{"name", "label"}, {"rect", Value::TableOf({})}, {"components", components({"UIState", "Text"})}});
  const Value tip = Value::TableOf({{"name", "tip"},
                                    {"rect", Value::TableOf({})},
                                    {"components", components({"UIState"})},
                                    {"children", Value::ListOf({label})}});
  const Value tree = Value::TableOf({{"rect", Value::TableOf({})}, {"children", Value::ListOf({button, tip})}});
  // The package file now holds the tree under the last part of the panel's name, with a button and
  // a holder that has a text in it.
  Files::Write(Folders::Package() / "loadingasset", BundleWriter().Add("error_msg", "Template", tree).Finish());

  panel->Show();
  // No step was run since Show, so the hooks show that a light panel is built within the call.
  // Nothing had been built before, so no hide comes first.
  EXPECT_EQ(TakeHooks(), "p.init p.show");
  EXPECT_EQ(panel->sceneObject()->name, "ui_error_msg");
  // An empty text with its holder hides that holder; a text shows it again.
  panel->SetText("tip/label", "", true, 1);
  EXPECT_FALSE(panel->FindChild("tip")->IsActiveSelf());
  panel->SetText("tip/label", "No network", true, 1);
  EXPECT_TRUE(panel->FindChild("tip")->IsActiveSelf());
  EXPECT_EQ(panel->FindChild<Text>("tip/label")->text(), "No network");
  // Show on an open panel closes it and builds it anew, which explains the hide and term in front
  // of the second init.
  panel->Show();
  Step();
  Tap(panel->FindChild("btn_retry"));
  EXPECT_EQ(TakeHooks(), "p.hide p.term p.init p.show p.btn_retry");
  // Although it is modal, the back key does not close this one.
  EXPECT_FALSE(UIManager::OnPressBack());
  panel->Hide();
  Step();
  EXPECT_EQ(TakeHooks(), "p.hide p.term");

  const auto missing = New<SimplePanel2>("panels/other");
  // The bundle is there now but has no entry "other", so here Show throws instead of only
  // reporting.
  EXPECT_THROW(missing->Show(), KeyError);
  missing->Hide();

  // A full panel built from a template that the package lacks fails its showing, as one whose tree cannot be built.
  const auto absent = New<ProbePanel>(PanelSettings{.tree = "no_such_template", .local_tree = true});
  const ExpectedErrors errors;
  absent->Show();
  EXPECT_TRUE(errors.Has("no_such_template"));
  EXPECT_FALSE(absent->IsShow() || absent->info());
}

class RefreshedPanel : public ProbePanel {
 public:
  explicit RefreshedPanel(MyEvent<int>& changed) : ProbePanel("dialog") {
    // The same event is heard twice, once to redraw and once with its value, in the order of these
    // two calls.
    RefreshOn(changed);
    RefreshOn(changed, &RefreshedPanel::Heard);
  }

 private:
  void OnRefresh() override { Note("refresh"); }
  void Heard(int n) { Note(Format("heard {0}", n)); }
};

TEST_F(Panel, ItsRefreshRunsAfterOnShowAndAtEachEventWhileItIsShown) {
  MyEvent<int> changed;
  Ref<RefreshedPanel> panel = New<RefreshedPanel>(changed);
  changed.Invoke(1);
  panel->Show();
  changed.Invoke(2);
  ASSERT_TRUE(RunUntil([&] { return panel->Visible(); }, 2));
  changed.Invoke(3);
  // Event 1 came before Show and event 2 while the tree was loading, so both are lost. The first
  // refresh belongs to the show, the second to event 3.
  EXPECT_EQ(TakeHooks(), "p.init p.show p.refresh p.refresh p.heard 3");
  panel->Hide();
  changed.Invoke(4);
  EXPECT_EQ(TakeHooks(), "p.hide p.term");
  // The event does not keep the panel alive. Once the last reference is gone, no listener may be
  // left on it.
  panel = nullptr;
  changed.Invoke(5);
  EXPECT_EQ(changed.ListenerCount(), 0);
}

class TappedPanel : public ProbePanel {
 public:
  explicit TappedPanel(Multicast<int>& tapped) : ProbePanel("dialog") {
    RefreshOn(tapped);
    RefreshOn(tapped, &TappedPanel::Heard);
  }

 private:
  void OnRefresh() override { Note("refresh"); }
  void Heard(int n) { Note(Format("heard {0}", n)); }
};

// A plain list of callbacks keeps what it calls and has no pause: the panel's listener is on it only while the panel
// is shown, once however often it shows.
TEST_F(Panel, ItsRefreshRunsAtEachCallOfAPlainMulticastOnlyWhileItIsShown) {
  Multicast<int> tapped;
  Ref<TappedPanel> panel = New<TappedPanel>(tapped);
  tapped.Invoke(1);
  // A multicast reads as false while nothing is on it, so making the panel has not put its
  // listener there yet.
  EXPECT_FALSE(tapped);
  panel->Show();
  ASSERT_TRUE(RunUntil([&] { return panel->Visible(); }, 2));
  tapped.Invoke(2);
  EXPECT_EQ(TakeHooks(), "p.init p.show p.refresh p.refresh p.heard 2");
  // Closes and reopens the panel. Were the listener not taken off in between, the next call would
  // be noted twice.
  panel->Show();
  ASSERT_TRUE(RunUntil([&] { return panel->Visible(); }, 2));
  TakeHooks();
  tapped.Invoke(3);
  EXPECT_EQ(TakeHooks(), "p.refresh p.heard 3");
  panel->Hide();
  tapped.Invoke(4);
  EXPECT_EQ(TakeHooks(), "p.hide p.term");
  EXPECT_FALSE(tapped);
}

class RefreshedView : public ProbeView {
 public:
  explicit RefreshedView(MyEvent<int>& changed) : ProbeView("page") { RefreshOn(changed); }

 private:
  void OnRefresh() override { Note("refresh"); }
};

// A tab hears its events only while it is shown itself, whether or not its panel is.
TEST_F(Panel, ASubViewRefreshesAfterItsShowAndAtEachEventWhileItIsShown) {
  MyEvent<int> changed;
  const auto panel = Open("dialog");
  const Ref<RefreshedView> page = panel->AddChild<RefreshedView>("page", changed);
  changed.Invoke(1);
  page->SetLocalVisible(true);
  ASSERT_TRUE(RunUntil([&] { return page->Visible(); }, 2));
  changed.Invoke(2);
  page->SetLocalVisible(false);
  ASSERT_TRUE(RunUntil([&] { return !page->Visible(); }, 2));
  changed.Invoke(3);
  // Hiding the view brings hide but no term, so its tree is kept. Events 1 and 3 fell outside its
  // showing and are not made up for.
  EXPECT_EQ(TakeHooks(), "page.init page.show page.refresh page.refresh page.hide");
}

/// A window that the game keeps, on "dialog" until it is opened with another tree.
class OnePanel : public ProbePanel {
 public:
  OnePanel() : ProbePanel("dialog") {}
  // Only sets the name of the tree; it takes effect when the panel is next built.
  void OpenWith(std::string tree) { set_res_name(std::move(tree)); }
};

TEST_F(Panel, ShowOneKeepsOneInstanceOfItsClass) {
  AddDialog("other");
  EXPECT_FALSE(FindOne<OnePanel>());
  const auto first = ShowOne<OnePanel>();
  ASSERT_TRUE(RunUntil([&] { return first->Visible(); }, 2));
  // The instance already exists, so the argument goes to OpenWith, and the open panel is closed
  // and built again from the other tree.
  const auto again = ShowOne<OnePanel>("other");
  ASSERT_TRUE(RunUntil([&] { return again->Visible(); }, 2));
  EXPECT_TRUE(again == first && FindOne<OnePanel>() == first);
  EXPECT_EQ(again->res_name(), "other");  // The arguments of a later call, which were once dropped.
  EXPECT_EQ(TakeHooks(), "p.init p.show p.hide p.term p.init p.show");
  first->Hide();
}

class HandledPanel : public ProbePanel {
 public:
  using ProbePanel::ProbePanel;
  // A handle registers with its panel under a node's name. It is filled when the tree binds and
  // empty again once the tree is freed.
  Node<Button> ok{this, "btn_ok"};
  Node<SceneObject> page{this, "page"};
  // The dialog has no such node, which makes this the one error expected below.
  Node<Button> gone{this, "btn_gone"};
};

TEST_F(Panel, ItsNodeHandlesAreFoundWhenItsTreeBindsAndAMissingOneIsLoggedThen) {
  const auto panel = New<HandledPanel>("dialog");
  {
    const ExpectedErrors errors;
    Open(panel);
    EXPECT_TRUE(errors.Count() == 1 && errors.Has("HandledPanel: the tree has no node \"btn_gone\""));
  }
  EXPECT_TRUE(panel->ok && panel->page && !panel->gone);
  EXPECT_EQ(panel->ok.get(), panel->FindChild<Button>("btn_ok"));
  panel->Hide();
  EXPECT_FALSE(panel->ok || panel->page);
}

class DrawnPanel : public PanelFixture {
 protected:
  // An offscreen display makes the panels really get drawn, so that their pixels can be read back.
  DrawnPanel() : PanelFixture(HostOptions::Display::kOffscreen) {}
};

TEST_F(DrawnPanel, BackgroundsDimTheScene) {
  SceneObject::Create("scene camera")->AddComponent<Camera>()->background_color = Color::Red();
  // The scene is pure red, 255. Beside the dialog the solid layer brings it down to about 82, and
  // the screenshot background to 128, about half.
  for (const auto& [mode, red] : {std::pair(BackgroundMode::SolidColor, 82), {BackgroundMode::Screenshot, 128}}) {
    const auto panel = Open("dialog", kDepth, ShowMode::Modal, mode);
    const Picture picture = Graphics::ReadPixels();
    EXPECT_NEAR(picture.At(2, 2).r, red, 2);
    EXPECT_EQ(picture.At(2, 2).g, 0);
    // The middle of btn_close, which covers 370 to 470 by 680 to 780. It must stay bright, as the
    // dimming lies behind the dialog.
    EXPECT_GT(picture.At(420, 730).g, 240);
    panel->Hide();
  }
}

// The shared picture is taken when nobody claims it yet or another kind is asked for; a claim given back twice counts
// once.
TEST_F(DrawnPanel, TheScreenshotIsTakenOnceForEveryClaimOfItsKind) {
  const Weak<Camera> scene = SceneObject::Create("scene camera")->AddComponent<Camera>();
  // Makes the texture the target only for this read and gives back the red of one pixel: 255 for
  // the red scene, 0 for the black one.
  const auto red_of = [](const Ref<RenderTexture>& texture) {
    const Graphics::TargetScope target(texture);
    return Graphics::ReadPixels({0, 0, 1, 1}).At(0, 0).r;
  };
  scene->background_color = Color::Red();
  const auto first = New<Screenshot>(ScreenshotType::Scene);
  EXPECT_EQ(red_of(first->GetTexture()), 255);
  scene->background_color = Color::Black();
  // The scene is black by now, but the first claim still holds the red picture, so the second one
  // shares it.
  const auto second = New<Screenshot>(ScreenshotType::Scene);
  EXPECT_EQ(red_of(second->GetTexture()), 255);
  first->Release();
  // The repeated release must not use up the claim of `second`, or its picture would be lost.
  first->Release();
  EXPECT_EQ(red_of(second->GetTexture()), 255);
  second->Release();
  // With both claims given back, a new picture is taken, and it shows the black scene.
  const auto third = New<Screenshot>(ScreenshotType::Scene);
  EXPECT_EQ(red_of(third->GetTexture()), 0);
  scene->background_color = Color::Red();
  // `third` still holds its picture, but another kind is asked for, so a new one is taken and
  // shows the red scene.
  const auto other_kind = New<Screenshot>(ScreenshotType::SceneOrUI);
  EXPECT_EQ(red_of(other_kind->GetTexture()), 255);
  third->Release();
  other_kind->Release();
}

}  // namespace
}  // namespace dravik
