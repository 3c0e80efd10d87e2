// A newcomer's college and academy, as the title tasks after the first island lead there: home from the island's boss
// with what its first clear and its task gave, the town's guide asks for a college on the open plot; the plot's list
// offers it, its build is sped up free, its training is shown on the tutorial's hero, and the academy's first course
// is made. Each guide's pointer is followed by a tap on the control that it names, and the title tasks move with them.

#include "core/module/plugin_mm.h"
#include "data/defs/city_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "features/alchemy/daxue/daxue_main_panel.h"
#include "features/alchemy/daxue/daxue_order_panels.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_id.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/register_click_info.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_select_panel.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/task/task_guide_control.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "sandbox/player/tour/roads.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
namespace {

using task_guide::GuideArrowPanel;

/// The first island's boss, whose first clear gives the college's charter; its title task is the last before the
/// college's.
constexpr int32_t kIslandsBoss = 101050;
constexpr int32_t kBossTask = 5;
/// The title tasks of the college's build, a training there and a course made in the academy.
constexpr int32_t kBuildTask = 6;
constexpr int32_t kTrainTask = 7;
constexpr int32_t kCourseTask = 8;
/// The newcomer's open plot.
constexpr int kPlot = 13;
/// Where its academy stands.
constexpr int kAcademyPlot = 22;

class CollegeGuides : public PlayTest {
 public:
  CollegeGuides() : PlayTest(DisplayForPictures()) {}

  /// A newcomer home from the first island's boss: the stage passed with the rewards of its first clear, the title
  /// tasks up to the boss's claimed with theirs, the boss's story told.
  void SetUp() override {
    TakeThePicturesShape();
    ReachNewcomerHome(*this, kIslandsBoss, kBossTask);
  }

  static int32_t TaskStatus(int32_t id) {
    const Ref<ChTask> task = PluginMM::task->model->GetChTask(id);
    return task ? task->status : -1;
  }
  static int32_t CurrentTask() {
    const Ref<ChTask> task = PluginMM::task->model->GetCurTask();
    return task ? int32_t{task->base_info->id} : 0;
  }
  static Ref<PackBuildings::BuildingsPositionDetail> College() {
    for (const auto& [position, detail] : PluginMM::mainCity->model->BuildingDict) {
      if (detail && detail->buildings_base_id.value_or(0) == BuildingsDefs::BUILDINGS_BASE_ID_TRAINING) return detail;
    }
    return nullptr;
  }

  /// The standing building of the town that lies furthest from the college, along the camera's way.
  static int FarFromTheCollege() {
    const float college = PluginMM::mainCity->GetCityBuilding(kPlot)->transform()->Position().z;
    int far = 0;
    float distance = 0;
    for (const auto& [position, detail] : PluginMM::mainCity->model->BuildingDict) {
      const Weak<CityBuilding> building = PluginMM::mainCity->GetCityBuilding(position);
      if (!building || !detail || detail->status.value_or(0) <= BuildingsDefs::BUILDINGS_POSITION_STATUS_HAS_OPEN ||
          position == MainCityControl::kAirship) {
        continue;
      }
      const float away = std::abs(building->transform()->Position().z - college);
      if (away > distance) {
        far = position;
        distance = away;
      }
    }
    return far;
  }

  /// The guide's pointer on its control, pictured, and the control tapped once the pointer has faded in; its dialog
  /// clear of the buttons of the group `levels` up from the control, where that is given.
  Ref<GuideArrowPanel> Follow(int32_t guide, std::string_view control, int levels = 0) {
    const Ref<GuideArrowPanel> pointer = ExpectPointer(guide, control);
    if (levels > 0) ExpectDialogClearOfItsNeighbours(pointer, levels);
    if (pointer->register_info()->showtype != task_guide::GuideShowType::SHOWTYPE_D) ExpectArrowOnItsControl(pointer);
    RunFor(0.5);
    if (WantsPictures()) Screenshot(Format("college_guide_{0}_{1}", guide, control));
    Tap(pointer->target());
    return pointer;
  }
};

TEST_F(CollegeGuides, TheCollegeIsBuiltTrainedInAndTheAcademysCourseMadeGuideByGuide) {
  ASSERT_EQ(CurrentTask(), kBuildTask);
  ASSERT_EQ(College(), nullptr);

  // The town's guide asks for the college and lights the open plot, whose list offers it.
  WaitUntil("the town's guide", [] {
    const Ref<task_guide::GuideTipPanel> tip = UIManager::FindPanel<task_guide::GuideTipPanel>();
    return tip && tip->IsShow() && tip->langid == "taskguide_task50_0";
  });
  RunFor(0.5);
  if (WantsPictures()) Screenshot("college_guide_50");
  TapInTown(kPlot);
  const Ref<CityBuildingListPanel> list = WaitForPanel<CityBuildingListPanel>();
  const Ref<GuideArrowPanel> row = WaitForPointer("the college's row");
  EXPECT_EQ(ToInt(task_guide::GuideBase::current()->id), 51);
  const Ref<BuildInfo> offered = mygui_ext::GetData(row->target()).As<BuildInfo>();
  ASSERT_TRUE(offered) << row->target()->name;
  EXPECT_EQ(offered->build_base->id, BuildingsDefs::BUILDINGS_BASE_ID_TRAINING);
  EXPECT_TRUE(row->target()->IsChildOf(list->FindChild("content/building_list")));
  RunFor(0.5);
  if (WantsPictures()) Screenshot("college_guide_51");
  Tap(row->target());

  // Built in the free last minutes: the speed-up's pointer on the college's overlay finishes it.
  WaitUntil("the build",
            [] { return College() && College()->status == BuildingsDefs::BUILDINGS_POSITION_STATUS_BUILDING; });
  EXPECT_EQ(*College()->position_id, kPlot);
  const Ref<GuideArrowPanel> free = Follow(52, "btn_free");
  EXPECT_EQ(free->target()->Parent()->Parent()->Parent()->name.rfind(Format("node_pos{0}_", kPlot), 0), 0);
  WaitUntil("the college standing", [] { return College()->status == BuildingsDefs::BUILDINGS_POSITION_STATUS_FREE; });
  WaitUntil("the build's task claimed", [] { return TaskStatus(kBuildTask) == TaskModel::TASK_OVER_STATUS; });
  EXPECT_EQ(CurrentTask(), kTrainTask);

  // The town looked at far from the college, whose overlay then hides: the standing college's guide selects it, and
  // the training's guide then points at its button. The camera's lesson is had first: the town's first drag brings it
  // whenever no guide plays at that moment, which the guides' own timing decides, and its shade takes the town's drags.
  PluginMM::task_guide->model->SendRsyncGuide(ToInt(task_guide::GuideId::CameraGuide));
  TapInTown(FarFromTheCollege());
  WaitUntil("the college's overlay hidden", [] { return !PluginMM::mainCity->GetBuildHeadInfoObj(kPlot); });
  bool college_chosen = false;
  bool college_pictured = !WantsPictures();
  const bool selected = RunUntil([&] {
    const task_guide::GuideBase* playing = task_guide::GuideBase::current();
    const Ref<GuideArrowPanel> pointer = UIManager::FindPanel<GuideArrowPanel>();
    college_chosen |= playing && ToInt(playing->id) == 53;
    if (!college_pictured && pointer && pointer->Visible() && ToInt(pointer->guideid) == 53) {
      college_pictured = true;
      Screenshot("college_guide_53");
    }
    return college_chosen && pointer && pointer->Visible() && pointer->target() && ToInt(pointer->guideid) == 55;
  }, 30);
  ASSERT_TRUE(selected) << (college_chosen ? "no pointer of the training's guide" : "the college's guide not chosen");
  EXPECT_EQ(College()->position_id, kPlot);

  // Its training: the college's button, the tutorial's hero, and the training of its level.
  // The college's button, which the guide selects the college to show: once shown, its pointer stays.
  {
    ExpectPointer(55, "btn_func");
    const GuideWindowsShown shown;
    RunFor(3);
    EXPECT_LE(shown.count(), 1) << "started over at each choice";
  }
  Follow(55, "btn_func", 2);  // The overlay's buttons below Enter too.
  const Ref<HeroSelectPanel> picker = WaitForPanel<HeroSelectPanel>();
  Follow(56, "heroitem3");  // The tutorial hero, the newcomer's third.
  WaitForPanel<HeroInfoPanel>();
  Follow(56, "btn_up");
  WaitUntil("the training's task claimed", [] { return TaskStatus(kTrainTask) == TaskModel::TASK_OVER_STATUS; });
  EXPECT_EQ(CurrentTask(), kCourseTask);
  Follow(57, "btn_exit");
  Follow(58, "btn_exit");
  WaitUntil("the picker closed", [&] { return !picker->IsShow(); });

  // The academy: its button, its first course, its words on the course and its close button.
  Follow(60, "btn_func");
  const Ref<DaxueMainPanel> academy = WaitForPanel<DaxueMainPanel>();
  Follow(61, "btn_create");
  WaitForPanel<DaxueCreatePanel>();
  Tap("btn_forge");  // One unit, as the window offers.
  WaitUntil("the course's task claimed", [] { return TaskStatus(kCourseTask) == TaskModel::TASK_OVER_STATUS; });
  ExpectPointer(63, "content");
  RunFor(0.5);
  if (WantsPictures()) Screenshot("college_guide_63");
  TapBeside();
  Follow(65, "btn_exit");
  WaitUntil("the academy closed", [&] { return !academy->IsShow(); });
  // Home, the next title task's guide points at the campaign.
  EXPECT_EQ(CurrentTask(), kCourseTask + 1);
  ExpectPointer(64, "risk");
  if (WantsPictures()) Screenshot("college_guide_64");

  // The course's hero, collected from the academy's bubble once made: with its cards put away, the academy's window
  // tells how its work goes on while the player plays, in a line that a tap anywhere ends.
  AdvanceServerClock(60);
  ShowInTown(kAcademyPlot);
  Weak<SceneObject> bubble;
  WaitUntil("the academy's bubble", [&] {
    bubble = PluginMM::mainCity->GetCityBuilding(kAcademyPlot)->GetHeadIconObject();
    return bubble && bubble->IsActiveInHierarchy();
  });
  Tap(bubble);
  WaitForPanel<HeroSummmonFanpaiPanel>();
  RunFor(1.5);
  Tap("btn_skip");
  const Ref<HeroSummonResultListPanel> heroes = WaitForPanel<HeroSummonResultListPanel>();
  WaitUntil("the get button", [&] { return heroes->Visible() && heroes->FindChild("btn_get")->IsActiveInHierarchy(); });
  Tap("btn_get");
  sandbox.game.RecordRequests();
  sandbox::Roads::OpenBuilding<DaxueMainPanel>(*this, kAcademyPlot);
  const Ref<GuideArrowPanel> told = ExpectPointer(62, "content");
  EXPECT_EQ(told->register_info()->dialog_id, "taskguide_task60_2");
  RunFor(0.5);
  if (WantsPictures()) Screenshot("college_guide_62");
  TapBeside();
  WaitUntil("the report", [&] { return GuideReports(*this, 62) == 1; });
}

// The college's row in the plot's list names both moneys of its build, and the build takes what the row names.
TEST_F(CollegeGuides, TheCollegesRowPricesEveryMoneyThatItsBuildTakes) {
  WaitUntil("the town's guide", [] {
    const Ref<task_guide::GuideTipPanel> tip = UIManager::FindPanel<task_guide::GuideTipPanel>();
    return tip && tip->IsShow();
  });
  TapInTown(kPlot);
  const Ref<CityBuildingListPanel> list = WaitForPanel<CityBuildingListPanel>();
  const Ref<GuideArrowPanel> row = WaitForPointer("the college's row");
  const entity::BuildingsBase& college = *mygui_ext::GetData(row->target()).As<BuildInfo>()->build_base;
  ASSERT_GE(college.cost_silver, 1);
  ASSERT_GE(college.cost_iron, 1);
  const std::string price = mygui_ext::GetText(mygui_ext::FindChild(row->target(), "text_price"));
  EXPECT_NE(price.find("#571" + LangUtils::GetNumStr(college.cost_silver)), std::string::npos) << price;
  EXPECT_NE(price.find("#570" + LangUtils::GetNumStr(college.cost_iron)), std::string::npos) << price;
  const entity::Character& role = *PluginMM::character->model->Character;
  const int32_t silver = role.silver;
  const int32_t iron = role.iron;
  ASSERT_GE(silver, college.cost_silver);
  ASSERT_GE(iron, college.cost_iron);
  Tap(row->target());
  WaitUntil("the build", [] { return College() != nullptr; });
  WaitUntil("the bill", [&] { return role.silver != silver; });
  EXPECT_EQ(role.silver, silver - college.cost_silver);
  EXPECT_EQ(role.iron, iron - college.cost_iron);
}

}  // namespace
}  // namespace dravik
