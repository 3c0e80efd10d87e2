/*
 * Drives the UI framework through small scenes: a test opens a dialog or builds loose nodes, then
 * taps, sends events or lets time run, and checks what came of it. Callbacks write to the shared
 * list g_hooks, and TakeHooks gives back the notes in order, joined by spaces, and empties the
 * list, so a check covers what happened since the last take. Errors that a test provokes on
 * purpose are gathered by an ExpectedErrors object for as long as it lives. Flags and UI events
 * are reached through static calls, so what one test registers is not bound to its own panel.
 */
#include "base/system/host_log.h"
#include "tests/ui/framework/panel_fixture.h"
#include "ui/framework/anim/hp_bar_behaviour.h"
#include "ui/framework/anim/node_anims.h"
#include "ui/framework/anim/ui_effect_behaviour.h"
#include "ui/framework/anim/utween.h"
#include "ui/framework/helpers/dyn_texture.h"
#include "ui/framework/helpers/font_utils.h"
#include "ui/framework/helpers/holdable.h"
#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/text/text.h"
#include "ui/widgets/compound/view_stack.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/effects/vertex_effects.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik {
namespace {

using namespace widget_stage;
using Logic = PanelFixture;
using NodeHelpers = PanelFixture;

// The text is captured by value, so the action can run long after the caller's string is gone, as
// delayed calls do.
Action<> Noting(std::string text) {
  return [text] { g_hooks.push_back(text); };
}

TEST_F(Logic, SubViewsHearTheirOwnWidgetsAndPlaceholdersFillWhenShown) {
  const auto panel = New<ProbePanel>("dialog");
  const auto bar = panel->AddChild<ProbeView>("bar", "bar");
  const auto page = panel->AddChild<ProbeView>("page", "page");
  // No node has this name, so the view is added without an error but still has no scene object
  // once the panel is open.
  const auto stray = panel->AddChild<ProbeView>("no_such_node", "stray");
  Open(panel);
  EXPECT_FALSE(page->sceneObject() || stray->sceneObject());
  page->SetLocalVisible(true);
  Step();
  Tap(bar->FindChild("btn_gold"));
  Tap(page->FindChild("btn_page"));
  Tap(panel->FindChild("btn_ok"));
  // The notes start at page.init: showing the placeholder built the page, and init comes before
  // show. A tap is noted by the nearest view around the widget, so btn_gold goes to bar and not
  // also to the panel.
  EXPECT_EQ(TakeHooks(), "page.init page.show bar.btn_gold page.btn_page p.btn_ok");
  EXPECT_EQ(UILogic::FindLogic(panel->FindChild("btn_page")), page);
  // The search covers the whole panel and not the page's own branch, so it meets bar, which was
  // added first.
  EXPECT_EQ(page->FindLogicInPanel<ProbeView>(), bar);
  EXPECT_EQ(page->GetPanel(), panel);

  // Taken with the page shown. Both rounds below must come back to this count, so a rebuild may
  // not leave nodes of the old tree in use.
  const int nodes = ProtoCacheManager::GetCounts().used;
  // In the first round the nodes outlive the hiding, so init does not run again. In the second
  // they are destroyed on hiding, which brings term, and the next showing has to build them anew,
  // which brings init.
  for (const auto& [rebuilds, hooks] :
       {std::pair(false, "page.hide page.show"), {true, "page.hide page.term page.init page.show"}}) {
    page->_destroy_when_hide = rebuilds;
    page->SetLocalVisible(false);
    page->SetLocalVisible(true);
    EXPECT_EQ(TakeHooks(), hooks);
    EXPECT_EQ(ProtoCacheManager::GetCounts().used, nodes);
  }
  // A panel cannot be added as a child of a panel, and bar cannot be bound once more to the node
  // it already has.
  EXPECT_THROW(panel->AddChild<ProbePanel>("bar", "dialog"), UsageError);
  EXPECT_THROW(bar->Bind1(panel->FindChild("bar")), UsageError);
}

// Behaves as its base but for the note on set-up. Being a class of its own also gives the test
// below a second class name to look for.
class TabView : public ProbeView {
 public:
  using ProbeView::ProbeView;

 private:
  void OnInitComp(const std::string& id) override { Note("initcomp " + id); }
};

// A hidden view hears nothing of its widgets but the toggle groups that set up their members; a class's name finds
// the first view of that class, depth first, and no name the view itself.
TEST_F(Logic, AHiddenViewHearsOnlyItsTogglesSettingUpAndIsFoundByItsClassName) {
  const auto panel = New<ProbePanel>("dialog");
  const auto bar = panel->AddChild<ProbeView>("bar", "bar");
  const auto page = panel->AddChild<TabView>("page", "page");
  Open(panel);
  page->SetLocalVisible(true);
  Step();
  // The page has to be shown once before it is hidden, since its widgets do not exist until then.
  // The notes of both steps are thrown away, so that the next take holds the three events alone.
  page->SetLocalVisible(false);
  Step();
  TakeHooks();
  const Weak<Button> button = page->FindChild<Button>("btn_page");
  button->FireBroadcastEvent(UIEvent::Click);
  button->FireBroadcastEvent(UIEvent::Change);
  button->FireBroadcastEvent(UIEvent::InitComp);
  EXPECT_EQ(TakeHooks(), "page.initcomp btn_page");

  EXPECT_EQ(panel->FindLogic(""), panel);
  EXPECT_EQ(panel->FindLogic("ProbeView"), bar);
  EXPECT_EQ(panel->FindLogic("TabView"), page);
  // The search goes down from the view it is asked of; page is a sibling of bar, not a child, so
  // bar does not find it.
  EXPECT_EQ(bar->FindLogic("TabView"), nullptr);
}

TEST_F(Logic, AViewStackMayGiveAPageAnotherSubTree) {
  AddDialog("tabs", [](const Node& root) {
    const Node stack = AddNode(root, "stack", {});
    // The list reads in pairs of page name and sub tree: "other" gets "tab", and "tab" gets
    // "page". The name "tab" stands first as a value and then as a key, so a lookup that took its
    // first place in the flat list would read the wrong neighbour.
    stack->AddComponent<ViewStack>()->sub_name_arr = {"other", "tab", "tab", "page"};
    AddNode(stack, "tab", {});
  });
  const auto panel = Open("tabs");
  const auto tab = panel->AddChild<ProbeView>("tab", "tab");
  tab->SetLocalVisible(true);
  EXPECT_TRUE(tab->FindChild("btn_page"));
}

TEST_F(Logic, AClickIsFramedByInputEventsAndShowsTheNearestTips) {
  const auto panel = Open("dialog");
  UILogic::InputEvent.Add([](InputType type, Weak<UIBehaviour>) { g_hooks.push_back(EnumName(type)); });
  UILogic::ShowTipsEvent.Add([](Value tips) { g_hooks.push_back(tips.Text()); });
  // The tips sit on bar, a parent of btn_gold, so the click has to climb from the button to find
  // them. They are shown after the click's own handler and before ClickEnd.
  mygui_ext::SetTips(panel->FindChild("bar"), "coins");
  EXPECT_TRUE(panel->Debug_Click("btn_gold"));
  EXPECT_EQ(TakeHooks(), "ClickStart p.btn_gold coins ClickEnd");
  {
    const ExpectedErrors errors;
    // ScrollMove is a known type that the panel passes over without an error, so the single error
    // counted is the one for "Odd".
    panel->FindChild<Button>("btn_ok")->FireBroadcastEvent(UIEvent::ScrollMove);
    panel->FindChild<Button>("btn_ok")->FireBroadcastEvent("Odd");
    EXPECT_TRUE(errors.Count() == 1 && errors.Has("Unknown event type:Odd"));
  }
  Tap(panel->FindChild("btn_close"));
  // The panel hides and ends inside the click, yet ClickEnd still follows: whatever frames the
  // click must not need the panel to be alive afterwards.
  EXPECT_EQ(TakeHooks(), "ClickStart p.hide p.term ClickEnd");
}

TEST_F(Logic, DelayedCallsMergeByNameAndEndWithTheShowing) {
  const auto panel = Open("dialog");
  const ExpectedErrors errors;
  // A call that throws is logged under its class and name, and the calls waiting beside it still
  // run.
  panel->DelayCall("broken", [] { throw UsageError("no"); });
  panel->DelayCall("view", Noting("first"));
  panel->DelayCall(300, "timed", Noting("replaced"));
  panel->DelayCall(300, "timed", Noting("timed"));
  RunFor(0.1);
  // Asked for at 0.1 s, while "first" still waits under the same name. The new call takes its
  // place, so at 0.24 s "second" alone has been heard.
  panel->DelayCall("view", Noting("second"));
  RunFor(0.14);
  EXPECT_EQ(TakeHooks(), "second");
  EXPECT_TRUE(errors.Count() == 1 && errors.Has("_UpdateDelayCall, func:ProbePanel.broken"));
  // The wait is in milliseconds: asked for at the start with 300, the call is still pending at
  // 0.24 s and has run by 0.54 s. Its earlier namesake, "replaced", is never heard.
  EXPECT_TRUE(panel->IsTaskRuning("timed"));
  RunFor(0.3);
  EXPECT_EQ(TakeHooks(), "timed");

  panel->DelayCall("view", Noting("pending"));
  panel->DelayCall(100, "timed", Noting("pending"));
  // Hiding drops both pending calls, and the one asked for while hidden is not kept for the next
  // showing. The half second that follows is longer than either wait, so a call that survived
  // would show up in the notes.
  panel->SetLocalVisible(false);
  panel->DelayCall("view", Noting("hidden"));
  panel->SetLocalVisible(true);
  RunFor(0.5);
  EXPECT_EQ(TakeHooks(), "p.hide p.show");
  EXPECT_FALSE(panel->IsTaskRuning("timed") || panel->GetTask("never"));

  // A call that asks for itself again is made again a wait later, not in the same pass.
  int calls = 0;
  std::function<void()> again = [&] {
    ++calls;
    panel->DelayCall("again", again);
  };
  panel->DelayCall("again", again);
  // With nothing else asking, the first call has come by 0.25 s and the second by 0.45 s. A call
  // made again in the same pass would push the first count past 1.
  RunFor(0.25);
  EXPECT_EQ(calls, 1);
  RunFor(0.2);
  EXPECT_EQ(calls, 2);
  // The last run left one more call pending, and it refers to the locals calls and again. Hiding
  // drops it before they go out of scope.
  panel->Hide();
}

TEST_F(Logic, MarksFollowTheirRegistrations) {
  // Registered before the panel exists; opening it makes the mark, as a child named "flag". The
  // path to a missing node does no harm.
  UILogic::AddFlag("ProbePanel/bar/btn_gold", -14, -14);
  UILogic::AddFlag("ProbePanel/missing", 0, 0);
  const auto panel = Open("dialog");
  const Node gold = panel->FindChild("btn_gold");
  const Node dot = gold->Find("flag");
  EXPECT_LT(glm::distance(CenterOf(dot), CenterOf(gold) + Vector2(36)), 0.5F);

  UILogic::AddFlag("ProbePanel/btn_ok", FlagType::Full, {}, true, 0, 0);
  const Node ok = panel->FindChild("btn_ok");
  EXPECT_TRUE(dot && ok->Find("flag"));
  // The tap takes the mark away but not its registration, which is why the mark is back on btn_ok
  // after the next AddFlag, though that one is for another node.
  Tap(ok);
  EXPECT_FALSE(ok->Find("flag"));
  UILogic::AddFlag("ProbePanel/bar/btn_gold", FlagType::Full, {}, false, 0, 0);
  // Another type on the same path replaces the mark: the old node is destroyed, and the button has
  // one child, not two.
  EXPECT_TRUE(!dot && gold->ChildCount() == 1 && ok->Find("flag"));

  // Same type, new number: the second round must renew the text, not keep the mark that showed 3.
  for (const int count : {3, 4}) {
    UILogic::AddFlag("ProbePanel/bar/btn_gold", FlagType::RedDotNumber, count, false, 0, 0);
    EXPECT_EQ(panel->GetText("btn_gold/number"), ToText(count));
  }

  // Takes every registration whose path starts with this text, so btn_ok, which lies outside bar,
  // keeps its own.
  UILogic::RemoveFlagsAll("ProbePanel/bar/");
  EXPECT_EQ(gold->ChildCount(), 0);
  EXPECT_TRUE(UILogic::HasFlag("ProbePanel/btn_ok") && !UILogic::ContainFlag("ProbePanel", "gold"));
  const ExpectedErrors errors;
  UILogic::RemoveFlag("no class");
  EXPECT_TRUE(errors.Has("RemoveFlag, id:no class"));

  // A mark that a click took away comes back at the next showing, and one registered again alike stays as it was
  // made.
  panel->Hide();
  Open(panel);
  const Node again = panel->FindChild("btn_ok")->Find("flag");
  ASSERT_TRUE(again);
  // Since the mark is left as it was made, the tap below still takes it away, though this call
  // passes false where the first registration passed true.
  UILogic::AddFlag("ProbePanel/btn_ok", FlagType::Full, {}, false, 5, 5);
  EXPECT_EQ(panel->FindChild("btn_ok")->Find("flag"), again);
  Tap(panel->FindChild("btn_ok"));
  EXPECT_FALSE(again);
  // Registrations outlive the panel, so they are cleared here to keep them out of later tests.
  UILogic::ResetFlags();
}

TEST_F(NodeHelpers, TheShallowestNamesakeWinsEachStepOfAPath) {
  const Node root = AddNode(nullptr, "root", {});
  const auto add = [](const Node& parent, const char* name) { return AddNode(parent, name, {}); };
  // This btn lies three levels below the root and the other two, so the bare name finds the other.
  // The path "a/btn" first settles on a and then looks below it, passing over the wrapper that the
  // path does not name.
  const Node deep = add(add(add(root, "a"), "wrapper"), "btn");
  const Node shallow = add(add(root, "b"), "btn");
  add(shallow, "inner");
  EXPECT_EQ(mygui_ext::FindChild(root, "btn"), shallow);
  EXPECT_EQ(mygui_ext::FindChild(root, "a/btn"), deep);
  EXPECT_EQ(mygui_ext::FindChild(root, "."), root);
  // With the last argument true the search skips inactive nodes, so the deeper btn wins now.
  shallow->SetActive(false);
  EXPECT_EQ(mygui_ext::FindChild(root, "btn", true), deep);

  const ExpectedErrors errors;
  // The node "inner" exists, but its parent was switched off above, so the active search cannot
  // reach it. Four lookups fail and three errors are logged, so one of them fails silently.
  for (const char* id : {"", "inner", "c/btn", "a/"}) EXPECT_FALSE(mygui_ext::FindChild(root, id, true)) << id;
  EXPECT_EQ(errors.Count(), 3);

  mygui_ext::SetData(root, 7);
  mygui_ext::SetData(root->Find("a"), New<FlagInfo>());
  mygui_ext::SetData(deep, "text");
  // The lookup climbs from the node until it meets data of the type asked for. From deep, int
  // passes over the text on the node itself and the FlagInfo on a, and finds 7 on the root. The
  // way up from shallow leads through b, where there is no FlagInfo.
  EXPECT_EQ(mygui_ext::FindData<int>(deep), 7);
  EXPECT_EQ(mygui_ext::FindData<std::string>(deep), "text");
  EXPECT_TRUE(mygui_ext::FindData<FlagInfo>(deep) && !mygui_ext::FindData<FlagInfo>(shallow));
}

TEST_F(NodeHelpers, TextsReachTheNodeOrItsLabel) {
  AddDialog("texts", [](const Node& root) { AddWidget<Text>(root->Find("btn_ok"), "Text")->set_text("{0} of {1}"); });
  const auto panel = Open("texts");
  const Node button = panel->FindChild("btn_ok");
  panel->SetTextByArgs("btn_ok", 1, "two");
  // The second call has to fill the pattern again. Had the first one overwritten it with "1 of
  // two", there would be no places left for 3 and 4.
  panel->SetTextByArgs("btn_ok", 3, 4);
  EXPECT_EQ(panel->GetText("btn_ok"), "3 of 4");
  panel->SetTextAndActive("btn_ok", "");
  EXPECT_FALSE(button->IsActiveSelf());
  panel->SetTextAndActive("btn_ok", 12);
  EXPECT_TRUE(button->IsActiveSelf());
  EXPECT_THAT(UIManager::DumpTree(), testing::HasSubstr(", text:12\n"));

  // With these flags the button's own picture keeps its look, and the label below it turns grey.
  rect_ext::SetGrayAll(button, true, false, true);
  EXPECT_EQ(button->GetComponent<Image>()->show_type(), GraphicShowType::Default);
  EXPECT_EQ(panel->FindChild<Text>("Text")->show_type(), GraphicShowType::Gray);

  int refreshes = 0;
  mygui_ext::SetDynText(button->Find("Text"), Unowned([&] { return ToText(++refreshes); }));
  RunFor(1.5);
  button->SetActive(false);
  // Two refreshes happened in the first 1.5 s. The two seconds spent switched off add none, so the
  // text still reads 2.
  RunFor(2);
  EXPECT_EQ(panel->GetText("btn_ok"), "2");
  // Shown again after its wait has passed, it refreshes at once.
  button->SetActive(true);
  Step();
  EXPECT_EQ(panel->GetText("btn_ok"), "3");

  const ExpectedErrors errors;
  // Two different failures: no such node, and a node that is there but has nothing to hold a text.
  panel->SetText("nowhere", "x");
  panel->SetText("bar", "x");
  EXPECT_TRUE(errors.Has("FindChild failed, id:nowhere") && errors.Has("cant fint ITextOwner at go:bar"));
}

// A hold begins only with the pointer on the button, and leaving it ends the hold with one notice.
TEST_F(NodeHelpers, AHoldNeedsThePointerOnItsButtonAndEndsWhenItLeaves) {
  const Weak<Holdable> hold = AddNode(nullptr, "btn_up", {})->AddComponent<Holdable>();
  int notices = 0;
  hold->OnStateChange.Add(Unowned([&] { ++notices; }));
  PointerEventData event;
  // Without an enter first, this press is ignored.
  hold->OnPointerHold(event);
  EXPECT_FALSE(hold->is_hold);
  hold->OnPointerEnter(event);
  hold->OnPointerHold(event);
  hold->OnBeginDrag(event);
  EXPECT_TRUE(hold->is_hold);
  hold->OnPointerExit(event);
  // The hold is already over, so the release gives no second notice. The two counted are its start
  // and its end, and the drag in between gives none and does not break the hold.
  hold->OnPointerUp(event);
  EXPECT_FALSE(hold->is_hold);
  EXPECT_EQ(notices, 2);

  const Node top = AddNode(nullptr, "a", {});
  // The key runs from the node up to its topmost parent, with a slash after each name.
  EXPECT_EQ(rect_ext::GetUniKeyByPath(AddNode(AddNode(top, "b", {}), "c", {})), "c/b/a/");
}

// However often the font fails in a frame, its users hear of it once, in the next frame.
TEST_F(NodeHelpers, FontFailuresOfOneFrameAreToldOnceInTheNext) {
  int told = 0;
  // A call without a font adds 1 and one with a font adds 100, so a total of 1 proves both that
  // there was a single call and that it carried no font.
  const Action<Ref<Font>> heard = Unowned([&](Ref<Font> font) { told += font ? 100 : 1; });
  FontUtils::FontChangeEvent().Add(heard);
  {
    const ExpectedErrors errors;
    // The logged message itself is the trigger; no font is touched here.
    HostLog::Error("Failed to update dynamic font (x) texture");
    HostLog::Error("Failed to update dynamic font (x) texture");
  }
  EXPECT_EQ(told, 0);
  Step();
  EXPECT_EQ(told, 1);
  Step();
  EXPECT_EQ(told, 1);
  // The event is static and the listener refers to the local told, so it has to go before the test
  // returns.
  FontUtils::FontChangeEvent().Remove(heard);
}

TEST_F(NodeHelpers, GreyingTwiceStillRestoresTheGlow) {
  const Weak<Button> button = AddWidget<Button>(AddCanvas(), "btn");
  const Weak<Glow> glow = AddWidget<Glow>(button->sceneObject(), "Text");
  glow->set_effectColor(Color::Red());
  // Greying twice in a row is the hard case: if the second pass stored the glow's colour again, it
  // would store the grey one, and the last round could not bring red back.
  for (const bool gray : {false, true, true, false}) {
    mygui_ext::SetCommButtonGray(button, gray);
    EXPECT_EQ(glow->effectColor() == Color::Red(), !gray);
    EXPECT_EQ(button->interactable(), !gray);
    EXPECT_EQ(button->image()->show_type() == GraphicShowType::Gray, gray);
  }
}

TEST_F(NodeHelpers, ARawImageShowsOnlyItsLastTextureAndGivesItBack) {
  for (const std::string name : {"first", "second"}) {
    AddFile(name + ".ab", BundleWriter().Add(name, "ImageTexture", ImageTexture::Describe(Picture(2, 2))).Finish());
  }
  const Weak<RawImage> image = AddWidget<RawImage>(AddCanvas(), "icon");
  mygui_ext::SetRawImage(image, "first");
  // Asked for before the first picture has had time to load. Whichever arrives last, the later
  // request must win.
  mygui_ext::SetRawImage(image, "second");
  RunFor(0.5);
  EXPECT_EQ(image->texture()->name, "second");
  // The picture is already there, so the colour is set within the call; no frame runs before the
  // check.
  mygui_ext::SetRawImage_Color(image, "second", Color::Red());
  EXPECT_EQ(image->color(), Color::Red());

  const Ref<DownloadItem2> item = GameResPool::GetItem("second", "test", LoadingSpeed::UI);
  // Counted after the test has taken its own hold under "test", so the drop by one is the hold
  // that the destroyed image gave back.
  const int holds = item->RefCount();
  image->sceneObject()->DestroyNow();
  EXPECT_EQ(item->RefCount(), holds - 1);
  item->Release("test");
}

// A picture asked for again tells its users again, without loading; one that its widget let go of loads again; an
// empty name leaves no picture.
TEST_F(NodeHelpers, ADynamicPictureAskedForAgainIsToldAgainAndLoadsAgainOnceLetGo) {
  AddFile("first.ab", BundleWriter().Add("first", "ImageTexture", ImageTexture::Describe(Picture(2, 2))).Finish());
  const auto picture = New<DynTexture2>();
  int told = 0;
  const Action<> listener = Unowned([&] { ++told; });
  picture->AddListener(listener);
  picture->Load("first", LoadingSpeed::UI);
  // Two requests during one load still lead to one notice when it ends.
  picture->Load("first", LoadingSpeed::UI);
  EXPECT_EQ(told, 0) << "still loading";
  ASSERT_TRUE(RunUntil([&] { return picture->IsDone(); }, 1));
  EXPECT_EQ(told, 1);
  // Already loaded, so the listener is told inside the call, before any frame runs.
  picture->Load_Color("first", Color::Red(), LoadingSpeed::UI);
  EXPECT_EQ(told, 2);
  EXPECT_TRUE(picture->GetTexture() && picture->ImageColor() == Color::Red());

  // With its last listener gone the picture lets go of its texture, so the next Load starts over
  // and is done some frames later.
  picture->RemoveListener(listener);
  EXPECT_FALSE(picture->GetTexture());
  picture->AddListener(listener);
  picture->Load("first", LoadingSpeed::UI);
  ASSERT_TRUE(RunUntil([&] { return picture->IsDone(); }, 1));
  EXPECT_TRUE(picture->GetTexture());
  picture->Load("", LoadingSpeed::UI);
  EXPECT_FALSE(picture->GetTexture() || picture->IsDone());
  picture->RemoveListener(listener);
}

// While its picture loads, a raw image shows nothing: neither the picture its tree gave it, such as a template's sample
// head, nor the one of the row it was bound to before.
TEST_F(NodeHelpers, ARawImageShowsNoOtherPictureWhileItsOwnLoads) {
  for (const std::string name : {"first", "second"}) {
    AddFile(name + ".ab", BundleWriter().Add(name, "ImageTexture", ImageTexture::Describe(Picture(2, 2))).Finish());
  }
  const Weak<RawImage> image = AddWidget<RawImage>(AddCanvas(), "icon");
  // Stands for the picture that came with the tree. It must be gone as soon as SetRawImage
  // returns, not when the load ends.
  image->set_texture(New<ImageTexture>(2, 2));
  mygui_ext::SetRawImage(image, "first");
  EXPECT_FALSE(image->texture()) << "the tree's own picture";
  RunFor(0.5);
  EXPECT_EQ(image->texture()->name, "first");
  mygui_ext::SetRawImage(image, "second");
  EXPECT_FALSE(image->texture()) << "the last row's picture";
  RunFor(0.5);
  EXPECT_EQ(image->texture()->name, "second");
  mygui_ext::SetRawImage(image, "first");
  RunFor(0.5);
  // Asking for the picture already shown must not blank it, or it would flicker; the check comes
  // with no frame in between.
  mygui_ext::SetRawImage(image, "first");
  EXPECT_EQ(image->texture()->name, "first") << "the same picture again";
}

TEST_F(NodeHelpers, AnEffectLeavesWhileItsNodeIsMaskedOut) {
  const auto panel = Open("dialog");
  panel->FindChild("bar")->AddComponent<RectMask2D>();
  const Node host = panel->FindChild("btn_gold");
  const Weak<UIEffectBehaviour> effect = SceneObject::Create("effect", host)->AddComponent<UIEffectBehaviour>();
  effect->Bind();
  // The effect is not switched off when masked out but moved from its local zero, and it must
  // return there. The host goes inside the mask, out of it and in again, so both changes are
  // covered.
  for (const auto& [x, shown] : {std::pair(30.0F, true), {20.0F, false}, {50.0F, true}}) {
    mygui_ext::SetAnchoredX(host, x);
    Step();
    EXPECT_EQ(effect->transform()->LocalPosition() == Vector3(0), shown) << x;
  }
}

TEST_F(NodeHelpers, AHealthBarTrailsALossAcrossLayers) {
  const Node node = AddNode(AddCanvas(), "hp", {});
  for (int i = 0; i < HpBarBehaviour::kPartCount; ++i) AddWidget<ClipSlider>(node, "part");
  const Weak<HpBarBehaviour> bar = node->AddComponent<HpBarBehaviour>();
  const auto sprite = [](const char* name) { return Named(New<Sprite>(ImageTexture::White()), name); };
  bar->bar_list = {sprite("red"), sprite("green")};
  bar->bar_anim = sprite("trail");
  // Lists the parts in child order as sprite name and clip range, leaving out those whose image is
  // disabled.
  const auto shown = [&] {
    Array<std::string> parts;
    for (const Weak<ClipSlider> slider : node->GetComponentsInChildren<ClipSlider>()) {
      const Weak<Image> image = slider->GetComponent<Image>();
      if (image->enabled())
        parts.push_back(Format("{0} {1:f1}-{2:f1}", image->sprite()->name, slider->left_, slider->right_));
    }
    return Join(parts, ", ");
  };
  bar->SetValue(1, 3.2F);
  // The whole part of the value counts full layers, and the colours take turns: red for the first
  // and third, green for the second and fourth. At 2.7 the third layer is red up to 0.7 over a
  // full green one. The loss from 3.2 crosses a layer, so the trail comes in two pieces: 0.7 to
  // 1.0 here and 0.0 to 0.2 on the fourth.
  bar->SetValue(1, 2.7F);
  RunFor(0.15);
  EXPECT_EQ(shown(), "green 0.0-1.0, red 0.0-0.7, trail 0.7-1.0, trail 0.0-0.2");
  RunFor(0.3);
  EXPECT_EQ(shown(), "green 0.0-1.0, red 0.0-0.7");
  // With another first argument the value is taken over at once: the fall from 2.7 to 0.5 leaves
  // no trail. Below 1 there is no full layer to draw behind the red.
  bar->SetValue(2, 0.5F);
  EXPECT_EQ(shown(), "red 0.0-0.5");

  // A bar of three parts is not one this draws, and stays as it was made.
  const Node short_node = AddNode(AddCanvas(), "hp", {});
  // The mark of 0.25 differs from the 0.5 set below, so any drawing on these parts would show.
  for (int i = 0; i < HpBarBehaviour::kPartCount - 1; ++i) AddWidget<ClipSlider>(short_node, "part")->right_ = 0.25F;
  const Weak<HpBarBehaviour> short_bar = short_node->AddComponent<HpBarBehaviour>();
  short_bar->bar_list = bar->bar_list;
  short_bar->SetValue(1, 0.5F);
  RunFor(0.1);
  for (const Weak<ClipSlider> slider : short_node->GetComponentsInChildren<ClipSlider>())
    EXPECT_EQ(slider->right_, 0.25F);
}

TEST_F(NodeHelpers, AShakeSwingsItsNodeAroundWhereItRestsOnceACycle) {
  const Node node = AddNode(AddCanvas(), "arrow", {});
  // Kept inactive while the component is added and the node is placed, so the shake starts from
  // (5, 5) and not from where the node was created.
  node->SetActive(false);
  const Weak<PosShakeAnim> shake = node->AddComponent<PosShakeAnim>();
  shake->use_real_time = false;
  node->transform()->SetLocalPosition({5, 5, 0});
  node->SetActive(true);
  const float start = UTween::Now(false);
  for (const float wait : {0.25F, 0.4F, 0.35F}) {
    RunFor(wait);
    // The phase comes from the same clock the shake uses, so uneven frames do not upset the check.
    // At 0.25 the height is 5 + 10 = 15, at 0.65 about -3.1, and after a full cycle it is near 5
    // again.
    const float phase = std::fmod(UTween::Now(false) - start, 1.0F);
    EXPECT_NEAR(node->transform()->LocalPosition().y, 5 + 10 * std::sin(phase * 2 * kPi), 0.01F) << wait;
    EXPECT_EQ(node->transform()->LocalPosition().x, 5);
  }
  // A cycle of 0 has no phase to work out; the node must simply keep the place it had.
  shake->cycle = 0;
  const Vector3 stopped = node->transform()->LocalPosition();
  RunFor(0.3);
  EXPECT_EQ(node->transform()->LocalPosition(), stopped);
}

}  // namespace
}  // namespace dravik
