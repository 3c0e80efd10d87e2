// The town's guides of the later titles, each while its title task is the one open: the buildings' overlays that they
// point into, and the windows that those open.

#include "core/module/plugin_mm.h"
#include "data/defs/city_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/city.h"
#include "features/alchemy/house/alchemy_main_panel.h"
#include "features/alchemy/house/alchemy_order_panels.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_group.h"
#include "features/guide/guide_manager.h"
#include "features/guide/guide_steps.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/register_click_info.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/main_city/panels/city_building_tip_panel.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "features/task/task_guide_control.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "platform/host/screen.h"
#include "platform/scene/rect_transform.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "sandbox/server/tasks.h"
#include "sandbox/server/town/town.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using task_guide::GuideArrowPanel;

/// The charters that place an alchemy house and an academy.
constexpr int32_t kAlchemyCharter = 21030025;
constexpr int32_t kAcademyCharter = 21030027;
constexpr int32_t kAcademyKind = 27;
/// The sample town's academy, and its one open plot.
constexpr int kGuideAcademyPlot = 22;
constexpr int kOpenPlot = 16;

class TownGuides : public GuidesAtHome {
 public:
  /// Whether the pointer shown points into that window.
  static bool PointsInto(const Ref<MyPanel2>& window) {
    const Ref<GuideArrowPanel> pointer = UIManager::FindPanel<GuideArrowPanel>();
    return pointer && pointer->IsShow() && pointer->target() && pointer->target()->IsChildOf(window->sceneObject());
  }

  void OpenTitleTask(int32_t id) { dravik::OpenTitleTask(*this, id); }

  /// The bag holds that many of the item, as the server tells a change of it.
  void SetHeld(int32_t item, int64_t count) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::Account& account = sandbox::AccountOf(session);
      sandbox::AccountChange change(session, account);
      const int64_t held = sandbox::CountOf(account, item);
      if (held < count) change.AddItem(item, count - held);
      else change.TakeItem(item, held - count);
      change.Send();
    });
    WaitUntil("the bag", [&] { return PluginMM::package->model->GetEquipNumberByID(item) == count; });
  }

  /// The build list of the town's empty plot.
  Ref<CityBuildingListPanel> OpenBuildList() {
    WaitUntil("an open plot", [] { return PluginMM::mainCity->GetEmptyAreaId() != nullptr; }, 10);
    TapInTown(PluginMM::mainCity->GetEmptyAreaId()->PostionID());
    const Ref<CityBuildingListPanel> list = WaitForPanel<CityBuildingListPanel>();
    WaitUntil("the list shown", [&] { return list->Visible(); });
    return list;
  }

  /// The pointer shown into the build list, once it points at one of its items.
  static Ref<GuideArrowPanel> ExpectPointerIntoTheList(int32_t guide, const Ref<CityBuildingListPanel>& list) {
    Ref<GuideArrowPanel> pointer;
    WaitUntil(Format("the pointer of guide {0} in the list", guide), [&] {
      pointer = UIManager::FindPanel<GuideArrowPanel>();
      return pointer && pointer->Visible() && pointer->target() &&
             pointer->target()->IsChildOf(list->FindChild("content/building_list"));
    });
    const task_guide::GuideBase* playing = task_guide::GuideBase::current();
    EXPECT_TRUE(playing && ToInt(playing->id) == guide) << (playing ? playing->GetNameDesc() : "no guide plays");
    return pointer;
  }
};

// The alchemy house's charter in the bag: the build list points at the house's item, the last bound to its row.
TEST_F(TownGuides, TheAlchemyHousesCharterPointsAtItsItemInTheBuildList) {
  ForgetGuides(*this, {86});
  OpenTitleTask(41);
  SetHeld(kAlchemyCharter, 1);
  const Ref<CityBuildingListPanel> list = OpenBuildList();
  const Ref<GuideArrowPanel> item = ExpectPointerIntoTheList(86, list);
  const auto info = mygui_ext::FindData<BuildInfo>(item->target());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->build_base->id, BuildingsDefs::BUILDINGS_BASE_ID_LIANJIN_HOUSE);
  Picture("Guide86");
}

// The academy's lesson points at the academy's item of the build list, with its line.
TEST_F(TownGuides, TheAcademysLessonPointsAtItsItemInTheBuildList) {
  ForgetGuides(*this, {231});
  OpenTitleTask(28);
  SetHeld(kAcademyCharter, 1);
  const Ref<CityBuildingListPanel> list = OpenBuildList();
  const Ref<GuideArrowPanel> item = ExpectPointerIntoTheList(231, list);
  EXPECT_EQ(item->register_info()->dialog_id, "taskguide_task230_1");
  const auto info = mygui_ext::FindData<BuildInfo>(item->target());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->build_base->id, kAcademyKind);
  Picture("Guide231");
}

// A town without an academy, at the title task that asks for one: the guide shows the open plot, without a tip or a
// light, and waits there; the plot's build list then points at the academy, whose build ends the wait.
TEST_F(TownGuides, TheAcademysTownStepShowsTheOpenPlotUntilAnAcademyStands) {
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const Ref<PackBuildings::BuildingsPositionDetail> plot = sandbox::BuildingAt(session, kGuideAcademyPlot);
    plot->buildings_base_id.reset();
    plot->buildings_level.reset();
    plot->data_lianjin = nullptr;
    plot->status = BuildingsDefs::BUILDINGS_POSITION_STATUS_HAS_OPEN;
    sandbox::SendTown(session);
  });
  WaitUntil("no academy", [] { return !PluginMM::mainCity->GetCityBuildingByBaseId(kAcademyKind); });
  ForgetGuides(*this, {230, 231});
  OpenTitleTask(28);
  WaitUntil("the academy's town step", [] {
    const task_guide::GuideBase* playing = task_guide::GuideBase::current();
    return playing && ToInt(playing->id) == 230;
  });
  const auto& group = dynamic_cast<const task_guide::GuideGroup&>(*task_guide::GuideBase::current());
  const auto& step = dynamic_cast<const task_guide::MainCityClickGuide&>(*group.GetSubGuideBases()[0]);
  WaitUntil("the plot shown", [&] { return step.building != nullptr; });
  EXPECT_EQ(step.area_id, kOpenPlot);
  EXPECT_EQ(step.building->PostionID(), kOpenPlot);
  RunFor(1);
  EXPECT_FALSE(UIManager::FindPanel<task_guide::GuideTipPanel>());
  EXPECT_FALSE(UIManager::FindPanel<GuideArrowPanel>());
  Picture("Guide230");

  SetHeld(kAcademyCharter, 1);
  AdvanceServerClock(31 * 60);  // Past the mine field's upgrade, which keeps the one building team busy.
  TapInTown(kOpenPlot);
  const Ref<CityBuildingListPanel> list = WaitForPanel<CityBuildingListPanel>();
  const Ref<GuideArrowPanel> item = ExpectPointerIntoTheList(231, list);
  Tap(item->target());
  // The sample's purse falls short of the academy's price: the rest is paid in gold.
  Tap(WaitForPanel<CommonMessagePanel>()->FindChild("btn1"));
  WaitUntil("the academy's build", [] { return PluginMM::mainCity->GetCityBuildingByBaseId(kAcademyKind) != nullptr; });
  EXPECT_EQ(PluginMM::mainCity->GetCityBuildingByBaseId(kAcademyKind)->PostionID(), kOpenPlot);
  RunFor(1);
  const task_guide::GuideBase* playing = task_guide::GuideBase::current();
  EXPECT_FALSE(playing && ToInt(playing->id) == 230) << "an academy stands";
}

// The overlays of the port's and the harbour's positions point at the lock that a tap opens.
TEST_F(TownGuides, ThePortAndTheHarbourPointAtTheirPositionsLock) {
  struct Row {
    int32_t guide, task;
  };
  for (const Row& row : {Row{185, 19}, Row{200, 32}}) {
    ForgetGuides(*this, {row.guide});
    OpenTitleTask(row.task);
    const Ref<GuideArrowPanel> pointer = ExpectPointer(row.guide, "lock");
    EXPECT_EQ(pointer->target()->Parent()->name, "head") << row.guide;
    EXPECT_EQ(pointer->target()->Parent()->Parent()->name.rfind("node_pos8_", 0), 0) << row.guide;
    task_guide::GuideManager::CancelGuide();
    WaitForPointerGone(pointer);
  }
}

// New land: the button that opens the next plot.
TEST_F(TownGuides, TheNewLandPointsAtThePlotsOpening) {
  ForgetGuides(*this, {170});
  OpenTitleTask(23);
  const Ref<GuideArrowPanel> pointer = ExpectPointer(170, "btn_open");
  EXPECT_TRUE(pointer->target()->IsChildOf(UIManager::FindPanel("CityEmptyHeadPanel")->sceneObject()));
}

// The alchemy house's town step, while its building stands, ends at once without a tip.
TEST_F(TownGuides, TheAlchemyHousesTownStepEndsAtOnceWhereItStands) {
  ForgetGuides(*this, {85});
  OpenTitleTask(41);
  const task_guide::GuideBase* guide = task_guide::GuideManager::FindGuide(85);
  WaitUntil("the step played", [&] { return guide->has_play_once(); });
  EXPECT_FALSE(UIManager::FindPanel<task_guide::GuideTipPanel>());
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 85), 0);
}

/// The pointer's rectangle of one of its nodes, or of its control, on the pointer's own screen.
Rect OnPointersScreen(const Ref<GuideArrowPanel>& pointer, const Weak<SceneObject>& node) {
  const Bounds box =
      rect_ext::CalculateRelativeRectTransformBounds(*pointer->sceneObject()->transform(), *node->rectTransform());
  return Rect::FromMinMax(box.min(), box.max());
}

// The town hall's overlay lies where the dialog's height puts the dialog on some screens: the dialog moves beside its
// button, on the screen, at each shape, so that the button it asks for is seen and pressed.
TEST_F(TownGuides, TheTownHallsDialogLeavesItsButtonInViewOnEachShape) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    ForgetGuides(*this, {150});
    OpenTitleTask(15);
    static_cast<void>(ExpectPointer(150, "btn_upgrade"));
    RunFor(1);  // The camera's glide to the town hall.
    const Ref<GuideArrowPanel> pointer = ExpectPointer(150, "btn_upgrade");
    const Rect dialog = OnPointersScreen(pointer, pointer->sceneObject()->Find("dialog1"));
    const Rect button = OnPointersScreen(pointer, pointer->target());
    const Rect screen = pointer->sceneObject()->rectTransform()->LocalRect();
    EXPECT_FALSE(dialog.Overlaps(button))
        << Format("dialog {0},{1} {2}x{3}, button {4},{5} {6}x{7}", dialog.x, dialog.y, dialog.width, dialog.height,
                  button.x, button.y, button.width, button.height);
    EXPECT_TRUE(screen.Contains(dialog.min()) && screen.Contains(dialog.max() - Vector2(1)));
    Picture("Guide150_Dialog");
    OpenTitleTask(23);  // Another task: the guide ends, for the next shape's.
    WaitForPointerGone(pointer);
  }
}

/// The town hall's raise up to its upgrade window's button, pressed.
void RaiseTheTownHall(PlayTest& test) {
  const Ref<GuideArrowPanel> overlay = ExpectPointer(150, "btn_upgrade");
  EXPECT_EQ(overlay->register_info()->dialog_id, "taskguide_task150_1");
  test.RunFor(0.5);  // The pointer's fade-in.
  PictureOfTheScreen("Guide150_Overlay");
  test.Tap(overlay->target());
  const Ref<CityBuildingUpgradePanel> window = test.WaitForPanel<CityBuildingUpgradePanel>();
  test.WaitUntil("the raise's own button", [&] { return TownGuides::PointsInto(window); });
  const Ref<GuideArrowPanel> raise = ExpectPointer(150, "btn_upgrade");
  EXPECT_EQ(raise->target()->Parent()->name, "bottom");
  test.RunFor(0.5);
  PictureOfTheScreen("Guide150_Raise");
  test.Tap(raise->target());
}

// The town hall's raise: its overlay's button, the raise's own, and then the free speed-up of its overlay, which shows
// in the raise's last ten minutes. The sample town's one team is first freed from its field.
TEST_F(TownGuides, TheTownHallsRaiseLeadsThroughItsWindowToItsFreeSpeedUp) {
  MainCityModel& town = *PluginMM::mainCity->model;
  for (const auto& [position, detail] : town.BuildingDict) {
    if (detail->status != BuildingsDefs::BUILDINGS_POSITION_STATUS_LEVEL_UPING) continue;
    town.SpeedUpBuilding(position, detail->buildings_base_id.value_or(0), *detail->cd_info->cd_id, 0, 0, true);
    WaitUntil("the team free", [&] {
      return town.GetBuildingDetail(position)->status == BuildingsDefs::BUILDINGS_POSITION_STATUS_FREE;
    });
  }
  ForgetGuides(*this, {150});
  OpenTitleTask(15);
  RaiseTheTownHall(*this);
  Tap("btn1");  // The iron the raise lacks, made up with diamonds.
  WaitUntil("the raise",
            [&] { return town.GetBuildingDetail(1)->status == BuildingsDefs::BUILDINGS_POSITION_STATUS_LEVEL_UPING; });
  AdvanceServerClock(town.GetBuildingDetail(1)->cd_info->end_time.value_or(0) - TimeUtils::GetServerTimeSec() - 590);
  const Ref<GuideArrowPanel> free = ExpectPointer(150, "btn_free");
  EXPECT_EQ(free->register_info()->dialog_id, "taskguide_task150_2");
  EXPECT_EQ(free->target()->Parent()->Parent()->Parent()->name, "node_pos1_base1") << "the town hall's overlay";
  EXPECT_TRUE(free->target()->IsActiveInHierarchy());
  Picture("Guide150_Free");
}

// A raise that cannot start, the one team busy on the mine, leaves the free speed-up hidden: the last step waits for
// it and points at nothing, where its pointer showed on the hidden button and closed.
TEST_F(TownGuides, TheTownHallsLessonPointsAtNoHiddenSpeedUpWhenNoTeamIsFree) {
  ForgetGuides(*this, {150});
  OpenTitleTask(15);
  RaiseTheTownHall(*this);
  WaitForPanel<CityBuildingTipPanel>();
  bool pointed_free = false;
  static_cast<void>(RunUntil([&] {
    const Ref<GuideArrowPanel> pointer = UIManager::FindPanel<GuideArrowPanel>();
    pointed_free |= pointer && pointer->IsShow() && pointer->target() && pointer->target()->name == "btn_free";
    return false;
  }, 3));
  EXPECT_FALSE(pointed_free);
}

// The alchemy house's overlay points at the button that opens its window; a tap there opens it and ends the guide,
// which stays on the client.
TEST_F(TownGuides, TheAlchemyHousesOverlayPointsAtItsWindow) {
  ForgetGuides(*this, {89});
  OpenTitleTask(60);
  const Ref<GuideArrowPanel> overlay = ExpectPointer(89, "btn_func");
  Picture("Guide89");
  Tap(overlay->target());
  WaitForPanel<AlchemyMainPanel>();
  WaitForPointerGone(overlay);
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 89), 0);
}

// Opened by that pointer, the alchemy house's window points at the crafting of its first scroll, whose tap opens the
// order; both guides stay on the client.
TEST_F(TownGuides, TheAlchemyHousesWindowPointsAtTheCraftingOfItsFirstScroll) {
  ForgetGuides(*this, {89, 90});
  OpenTitleTask(60);
  Tap(ExpectPointer(89, "btn_func")->target());
  WaitForPanel<AlchemyMainPanel>();
  const Ref<GuideArrowPanel> craft = ExpectPointer(90, "btn_create");
  EXPECT_EQ(craft->target()->Parent()->Parent()->name, "item_21020001");
  EXPECT_EQ(craft->register_info()->dialog_id, "taskguide_task11_01");
  RunFor(0.5);
  Picture("Guide90");
  Tap(craft->target());
  WaitForPanel<AlchemyCreatePanel>();
  WaitForPointerGone(craft);
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 89) + GuideReports(*this, 90), 0);
}

}  // namespace
}  // namespace dravik
