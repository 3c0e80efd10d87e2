// The guides' engine on the sample player, with guides of the test's own in place of the game's: the choice, the
// group's steps, the pointer's presses and what reaches the server.

#include "core/module/plugin_mm.h"
#include "data/defs/city_defs.h"
#include "features/gift/offers/offer_panels.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_declare.h"
#include "features/guide/guide_group.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_manager.h"
#include "features/guide/guide_messages.h"
#include "features/guide/guide_steps.h"
#include "features/guide/panels/arrow_tip_panel.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/head_get_panel.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/task/task_guide_control.h"
#include "features/task/title/task_control.h"
#include "net/dispatch/opcode_map.h"
#include "platform/canvas/canvas_group.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/spatial.h"
#include "sandbox/server/campaign/story.h"
#include "tests/play/play.h"
#include "tests/support/allocations.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/framework/rect_ext.h"

namespace dravik {
namespace {

using namespace task_guide;

// What the test's conditions read, and how often they were asked.
bool g_first_valid = false;
bool g_second_valid = false;
int g_asked = 0;
bool FirstValid() { return ++g_asked, g_first_valid; }
bool SecondValid() { return g_second_valid; }

class GuideRuntime : public PlayTest {
 public:
  void SetUp() override {
    EnterGame();
    WaitUntil("the guides done", [] { return PluginMM::task_guide->model->IsGuideComplete(160); });
    RunFor(3);  // Until home's own requests for a choice have passed.
    GuideManager::Clear();
    g_first_valid = g_second_valid = false;
    g_asked = 0;
  }

  /// A guide that points at the message box's button.
  static GuideGroup& PointingGuide(GuideId id, std::string_view flags, bool (*condition)(), task_guide::Click click,
                                   std::string_view options = "") {
    return Declare(id, 0, flags, condition, {Arrow("CommonMessagePanel", std::move(click), options)});
  }

  static Ref<CommonMessagePanel> ShowBox() {
    const Ref<CommonMessagePanel> box = CommonMessagePanel::ShowOneButton("Victory", "The gate is open.", "", nullptr);
    WaitUntil("the box", [box] { return box->Visible(); });
    RunFor(0.5);  // Its showing's effect, during which it is not yet on top.
    return box;
  }

  /// The guides reported to the server since the test began, in order.
  Array<int32_t> Reported() {
    Array<int32_t> guides;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      for (const int32_t id : *sandbox::SubjectOf<sandbox::CompletedGuides>(session).guides) guides.push_back(id);
    });
    return guides;
  }

  static void Choose() {
    GuideManager::DelayUpdateGuide(0);
    Step(2);
  }

  static std::string Playing() { return GuideBase::current() ? GuideBase::current()->GetNameDesc() : "none"; }
};

TEST_F(GuideRuntime, TheHighestValidGuideStartsAndKeepsPlayingWhileItStaysValid) {
  ShowBox();
  g_second_valid = true;
  PointingGuide(GuideId::TaskGuide_VitShort_190_2, "R S", &SecondValid, B("btn1"));
  Choose();
  EXPECT_EQ(ToInt(GuideBase::current()->id), 191) << Playing();

  g_first_valid = true;
  PointingGuide(GuideId::TaskGuide_VitShort_190_3, "R S", &FirstValid, B("btn1"));
  Choose();
  EXPECT_EQ(ToInt(GuideBase::current()->id), 191) << "a valid guide that plays goes on";

  g_second_valid = false;
  Choose();
  EXPECT_EQ(ToInt(GuideBase::current()->id), 192) << "once it fails its check, the highest valid one starts";
}

// The first purchase's window, which the first island opens once, holds every pointer until it is closed, even on a
// window shown over it.
TEST_F(GuideRuntime, TheFirstPurchasesWindowHoldsEveryPointerUntilItCloses) {
  const Ref<FirstChargePanel2> offer = ShowNew<FirstChargePanel2>();
  WaitUntil("the offer", [&] { return offer->Visible(); });
  ShowBox();
  g_first_valid = true;
  PointingGuide(GuideId::TaskGuide_VitShort_190_3, "R S", &FirstValid, B("btn1"));
  Choose();
  RunFor(2.5);  // The group's wait for its step.
  EXPECT_FALSE(UIManager::FindPanel<GuideArrowPanel>());
  offer->Hide();
  Choose();
  WaitUntil("the pointer", [] {
    const Ref<GuideArrowPanel> pointer = UIManager::FindPanel<GuideArrowPanel>();
    return pointer && pointer->Visible();
  });
}

// A window that blocks the panels below it, popped over a guide's step, holds the guide back until it is closed: its
// closing looks for a guide again, though no list of the guides' windows names it.
TEST_F(GuideRuntime, AWindowOverAStepLetsItsGuideComeOnceItCloses) {
  const Ref<HeadGetPanel> heads = HeadGetPanel::Showpanel({4});
  WaitUntil("the heads", [&] { return heads->Visible(); });
  const Ref<CommonMessagePanel> box = ShowBox();
  g_first_valid = true;
  Declare(GuideId::TaskGuide_VitShort_190_3, 0, "R S", &FirstValid, {Arrow("HeadGetPanel", B("btn_ok"))});
  Choose();
  RunFor(2.5);  // The group's wait for its step.
  EXPECT_FALSE(UIManager::FindPanel<GuideArrowPanel>());
  Tap(box->FindChild("btn1"));
  WaitUntil("the pointer", [] {
    const Ref<GuideArrowPanel> pointer = UIManager::FindPanel<GuideArrowPanel>();
    return pointer && pointer->Visible();
  }, 5);
  EXPECT_EQ(UIManager::FindPanel<GuideArrowPanel>()->target()->name, "btn_ok");
}

/// The choices made since the trace was last cleared.
int Choices() {
  int choices = 0;
  for (const std::string& line : GuideManager::GetLogs())
    choices += line.find("_FindValidGuide, g:") != std::string::npos;
  return choices;
}

TEST_F(GuideRuntime, ABurstOfRequestsMakesOneChoiceAndIdleFramesNone) {
  Host::SetEditor(true);
  PointingGuide(GuideId::TaskGuide_VitShort_190_3, "", &FirstValid, B("btn1"));
  GuideManager::ClearLogs();
  for (int i = 0; i < 50; ++i) GuideManager::DelayUpdateGuide(100);
  EXPECT_EQ(Choices(), 0) << "a request waits";
  RunFor(0.3);
  EXPECT_EQ(Choices(), 1);
  Step(1000);
  EXPECT_EQ(Choices(), 1) << "no choice without a request";
  Host::SetEditor(false);
}

TEST_F(GuideRuntime, ACancelledGuideIsNotChosenAgainUnlessItIgnoresCancels) {
  ShowBox();
  g_first_valid = true;
  GuideGroup& kept = PointingGuide(GuideId::TaskGuide_VitShort_190_3, "", &FirstValid, B("btn1"));
  GuideGroup& ignoring = PointingGuide(GuideId::TaskGuide_VitShort_190_2, "I", &FirstValid, B("btn1"));
  Choose();
  ASSERT_EQ(GuideBase::current(), &kept);
  GuideManager::CancelGuide();
  EXPECT_TRUE(kept.completed());
  Choose();
  ASSERT_EQ(GuideBase::current(), &ignoring) << Playing();
  GuideManager::CancelGuide();
  EXPECT_FALSE(ignoring.completed());
  Choose();
  EXPECT_EQ(GuideBase::current(), &ignoring) << "it may play again";
  EXPECT_FALSE(Reported().Contains(192) || Reported().Contains(191)) << "a cancel reports nothing";
}

TEST_F(GuideRuntime, AChoiceSpendsARepeatableGuidesFreePassOnItsFirstCheck) {
  ShowBox();
  // Completed, repeatable and with a condition that fails: its first check passes untested, and the choice's first
  // pass spends it, so that the second pass tests the condition.
  GuideGroup& guide = PointingGuide(GuideId::TaskGuide_VitShort_190_3, "R", &FirstValid, B("btn1"));
  guide.Init(true);
  Choose();
  EXPECT_EQ(GuideBase::current(), nullptr) << Playing();
  EXPECT_FALSE(guide.completed()) << "the free pass cleared its completion";
}

// A press on a group's earlier step leaves the guide open, so that the choices made meanwhile keep it playing; the
// group reports itself once its last step has run.
TEST_F(GuideRuntime, APressedPointerLeavesItsGroupsReportToTheGroupsEnd) {
  ShowBox();
  g_first_valid = true;
  const GuideGroup& group = Declare(GuideId::TaskGuide_VitShort_190_3, 0, "", &FirstValid,
                                    {Arrow("CommonMessagePanel", B("btn1")), Arrow("MainUIPanel", D("bottom_info"))});
  Choose();
  WaitForNode("TaskGuide_VitShort_190_3");
  Tap("btn1");
  WaitUntil("the second step's line", [] {
    const Ref<GuideArrowPanel> pointer = UIManager::FindPanel<GuideArrowPanel>();
    return pointer && pointer->Visible() && pointer->target() && pointer->target()->name == "bottom_info";
  });
  Choose();
  RunFor(0.5);
  EXPECT_EQ(GuideBase::current(), &group) << "the choices after the first press keep it playing: " << Playing();
  EXPECT_FALSE(Reported().Contains(192));
  EXPECT_FALSE(PluginMM::task_guide->model->IsGuideComplete(192));

  Click({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});  // Any press ends it.
  WaitUntil("the report", [this] { return Reported().Contains(192); });
  EXPECT_EQ(Reported().IndexOf(192), Reported().size() - 1);
  EXPECT_TRUE(PluginMM::task_guide->model->IsGuideComplete(192)) << "the held list takes it at once";
  RunFor(0.5);
  EXPECT_EQ(Reported().Where([](int32_t id) { return id == 192; }).size(), 1);
  EXPECT_EQ(GuideBase::current(), nullptr) << Playing();
}

TEST_F(GuideRuntime, APointerOnAStillControlCostsItsFramesNoAllocation) {
  if (!CountsAllocations()) GTEST_SKIP() << "this build does not count allocations";
  ShowBox();
  g_first_valid = true;
  PointingGuide(GuideId::TaskGuide_VitShort_190_3, "", &FirstValid, B("btn1").Dialog("taskguide_task160").Npc(),
                "lock");
  Choose();
  WaitForNode("TaskGuide_VitShort_190_3");
  RunFor(0.5);  // The dialog's animation settles.
  const int64_t before = AllocationsSoFar();
  Step(20);
  // None a frame: what little home's own timers may make in twenty frames is far below one a frame.
  EXPECT_LE(AllocationsSoFar() - before, 2);
}

// The guides are checked at every request, which a window may make at each frame: a guide that cannot start says why
// only in the editor, and the current task is found without sorting a list already in order.
TEST_F(GuideRuntime, AGuideThatCannotStartIsCheckedWithoutAllocating) {
  if (!CountsAllocations()) GTEST_SKIP() << "this build does not count allocations";
  ASSERT_TRUE(PluginMM::task->model->GetCurTask()) << "the sample player has a task";
  g_first_valid = true;
  // Bound to a task that is not the current one.
  GuideGroup& guide =
      Declare(GuideId::TaskGuide_VitShort_190_3, 99999, "", &FirstValid, {Arrow("CommonMessagePanel", B("btn1"))});
  EXPECT_FALSE(guide.Check());
  const int64_t before = AllocationsSoFar();
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(guide.Check());
  EXPECT_EQ(AllocationsSoFar() - before, 0);
}

TEST_F(GuideRuntime, GuidesKeptLocallyOrBoundToATaskNeverReport) {
  ShowBox();
  g_first_valid = true;
  PointingGuide(GuideId::TaskGuide_VitShort_190_3, "S", &FirstValid, B("btn1"));
  Choose();
  WaitForNode("TaskGuide_VitShort_190_3");
  Tap("btn1");
  WaitUntil("the guide's end", [] { return !GuideBase::current(); });
  Step(30);
  EXPECT_FALSE(Reported().Contains(192));
}

TEST_F(GuideRuntime, APointerOfKindDEndsOnAnyPressWhichReachesNothing) {
  const Ref<CommonMessagePanel> box = ShowBox();
  g_first_valid = true;
  PointingGuide(GuideId::TaskGuide_VitShort_190_1, "", &FirstValid, D("btn1").Dialog("taskguide_task160").Npc(),
                "h 500");
  Choose();
  WaitForNode("TaskGuide_VitShort_190_1");
  Click(CenterOf(FindNode("btn1")));
  WaitUntil("the pointer's end", [] { return !UIManager::FindPanel<GuideArrowPanel>(); });
  EXPECT_TRUE(box->IsShow()) << "the press closed nothing below the pointer";
}

TEST_F(GuideRuntime, AModalCopysPointerRestoresTheControlHoweverItCloses) {
  const Ref<CommonMessagePanel> box = ShowBox();
  g_first_valid = true;
  PointingGuide(GuideId::TaskGuide_VitShort_190_3, "", &FirstValid, C("btn1"));
  Choose();
  WaitForNode("TaskGuide_VitShort_190_3");
  const Weak<SceneObject> button = box->FindChild("btn1");
  ASSERT_EQ(button->GetComponent<CanvasGroup>()->alpha, 0) << "the copy stands in for it";
  // Closed by the step's stop, not by a press on the copy.
  g_first_valid = false;
  Choose();
  WaitUntil("the pointer's end", [] { return !UIManager::FindPanel<GuideArrowPanel>(); });
  EXPECT_EQ(button->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(GuideRuntime, AMissingTargetEndsTheStepUnreportedAndTheGuideIsChosenAgain) {
  ShowBox();
  g_first_valid = true;
  GuideGroup& guide = PointingGuide(GuideId::TaskGuide_VitShort_190_3, "", &FirstValid, B("no_such_node"));
  Choose();
  WaitUntil("the failed run", [&guide] { return guide.has_error() && !guide.is_runing(); });
  EXPECT_FALSE(guide.completed()) << "a retry";
  Choose();
  EXPECT_EQ(GuideBase::current(), &guide) << "chosen again";
  Step(30);
  EXPECT_FALSE(Reported().Contains(192));
}

TEST_F(GuideRuntime, AGroupWaitsTwoSecondsForItsNextStep) {
  ShowBox();
  g_first_valid = true;
  // Kept locally: a report would complete it, and the next choice would stop it.
  Declare(GuideId::TaskGuide_VitShort_190_3, 0, "S", &FirstValid,
          {Arrow("CommonMessagePanel", B("btn1")), Arrow("HeroPanel", B("btn_exit"))});
  Choose();
  WaitForNode("TaskGuide_VitShort_190_3");
  Tap("btn1");
  WaitUntil("the second step", [] {
    const auto group = dynamic_cast<GuideGroup*>(GuideBase::current());
    return group && group->current_step() && group->current_step()->child_index == 1;
  });
  RunFor(1.8);
  EXPECT_NE(GuideBase::current(), nullptr) << "still waiting";
  RunFor(0.5);
  EXPECT_EQ(GuideBase::current(), nullptr) << "the group ends without its step";
}

TEST_F(GuideRuntime, ATownStepEndsAtOnceWhereItsBuildingStandsAndElseMovesToAnOpenPosition) {
  g_first_valid = true;
  MainCityControl& town = *PluginMM::mainCity;
  ASSERT_TRUE(town.GetCityBuildingByBaseId(BuildingsDefs::BUILDINGS_BASE_ID_TRAINING));
  GuideGroup& built = Declare(GuideId::TaskGuide_VitShort_190_3, 0, "S", &FirstValid,
                              {Town(BuildingsDefs::BUILDINGS_BASE_ID_TRAINING, 0, "taskguide_task160")});
  Choose();
  WaitUntil("the step's end", [&built] { return built.has_play_once(); });
  EXPECT_FALSE(UIManager::FindPanel<GuideTipPanel>()) << "no tip where the building stands";

  // A building the town lacks, wanted at a taken position: the first open one takes its place.
  const Weak<CityBuilding> open = town.GetEmptyAreaId();
  if (!open) GTEST_SKIP() << "the sample's town has no open position";
  const int32_t taken = town.GetCityBuildingByBaseId(BuildingsDefs::BUILDINGS_BASE_ID_TRAINING)->PostionID();
  GuideManager::Clear();
  GuideGroup& lacking =
      Declare(GuideId::TaskGuide_VitShort_190_3, 0, "S", &FirstValid,
              {Town(BuildingsDefs::BUILDINGS_BASE_ID_LIANJIN_HOUSE + 100, taken, "taskguide_task160")});
  Choose();
  const auto& step = dynamic_cast<MainCityClickGuide&>(*lacking.GetSubGuideBases()[0]);
  WaitUntil("the tip", [] { return UIManager::FindPanel<GuideTipPanel>() != nullptr; });
  EXPECT_EQ(step.area_id, open->PostionID());
  EXPECT_GT(UIManager::FindPanel<GuideTipPanel>()->depth(), PluginMM::mainUI->mainui_panel->depth()) << "above home";
  GuideManager::CancelGuide();
  WaitUntil("the tip's end", [] { return !UIManager::FindPanel<GuideTipPanel>(); });
}

TEST_F(GuideRuntime, TheServersListDecidesWhatIsComplete) {
  PointingGuide(GuideId::TaskGuide_VitShort_190_3, "", nullptr, B("btn1"));
  PointingGuide(GuideId::TaskGuide_VitShort_190_2, "", nullptr, B("btn1"));
  OpcodeMap::DispatchProbuf(5352, Make<PackGuides::M2C_GUIDES_INFO>([](auto& r) { r.guides = Array<int32_t>{191}; }));
  EXPECT_TRUE(GuideManager::IsComplete(GuideId::TaskGuide_VitShort_190_2));
  EXPECT_FALSE(GuideManager::IsComplete(GuideId::TaskGuide_VitShort_190_3));
  OpcodeMap::DispatchProbuf(5352, New<PackGuides::M2C_GUIDES_INFO>());
  EXPECT_FALSE(GuideManager::IsComplete(GuideId::TaskGuide_VitShort_190_2)) << "an absent list is empty";
  EXPECT_FALSE(PluginMM::task_guide->model->IsGuideComplete(191));
}

TEST_F(GuideRuntime, AnArrowTipStandsBesideItsTargetGlidesFromTheLastTipAndHidesWithTheSwitch) {
  const Ref<CommonMessagePanel> box = ShowBox();
  const Weak<RectTransform> button = box->FindChild("btn1")->rectTransform();
  const auto show = [&](ArrowTipPanel::ArrowType type) {
    const auto tip = New<ArrowTipPanel>();
    tip->SetInfo(button, type, "Here", nullptr, true, true, false, true);
    WaitUntil("the tip", [tip] { return tip->Visible(); });
    return tip;
  };
  const auto place_of = [&](const Ref<ArrowTipPanel>& tip) {
    return tip->FindChild("box")->rectTransform()->AnchoredPosition();
  };
  ArrowTipPanel::ResetArrowPos();
  const Ref<ArrowTipPanel> first = show(ArrowTipPanel::ArrowType::Left);
  const Bounds target =
      rect_ext::CalculateRelativeRectTransformBounds(*first->sceneObject()->transform(), *button.get());
  ASSERT_GT(target.size.x, 100) << "a button wide enough for a glide of several frames";
  // The wobble moves the box up to its 10 units along the arrow, across it never.
  EXPECT_NEAR(place_of(first).x, target.max().x, ArrowTipPanel::kWobble + 0.01F)
      << "the first tip comes without a glide";
  EXPECT_FLOAT_EQ(place_of(first).y, target.center.y);
  const Vector2 left_at = ArrowTipPanel::LastArrowPos();
  first->PlayHide();

  const Ref<ArrowTipPanel> second = show(ArrowTipPanel::ArrowType::Right);
  EXPECT_EQ(second->FindChild("box")->rectTransform()->Pivot(), Vector2(1, 0.5F));
  Step();
  const float x = place_of(second).x;
  EXPECT_LT(x, left_at.x) << "it glides";
  EXPECT_GT(x, target.min().x + ArrowTipPanel::kWobble) << "from where the last tip stood";
  RunFor((left_at.x - target.min().x) / ArrowTipPanel::kSpeed + 0.1);
  EXPECT_NEAR(place_of(second).x, target.min().x, ArrowTipPanel::kWobble + 0.01F);
  EXPECT_FLOAT_EQ(place_of(second).y, target.center.y);

  ArrowTipPanel::SetShowArrow(false);
  RunFor(0.2);
  EXPECT_FALSE(second->IsArrowVisible());
  EXPECT_FALSE(second->FindChild("box")->IsActiveSelf()) << "every tip hides at its next look";
  ArrowTipPanel::SetShowArrow(true);
  RunFor(0.2);
  EXPECT_TRUE(second->FindChild("box")->IsActiveSelf());
}

TEST_F(GuideRuntime, AGirlsLineShowsItsBracesAsTheyAre) {
  const auto tip = New<GirlTipPanel>();
  tip->ShowTip("A:Welcome {0}, {name} and }{!");
  WaitUntil("the tip", [tip] { return tip->Visible(); });
  RunFor(0.5);
  EXPECT_EQ(TextOf("content/text"), "Welcome , {name} and }{!");
  EXPECT_FALSE(ArrowTipPanel::ShowsArrows()) << "the girl switches the arrow tips off";
  Click(CenterOf(FindNode("content/text")));
  WaitUntil("the tip's end", [tip] { return !tip->IsShow(); });
}

}  // namespace
}  // namespace dravik
