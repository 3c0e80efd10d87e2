// The game's own guides as the registry declares them: the groups, their steps and what each step points at, and the
// conditions of the first stages read against the sample player's state.

#include "features/guide/guide_base.h"
#include "features/guide/guide_conditions.h"
#include "features/guide/guide_group.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_manager.h"
#include "features/guide/guide_steps.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using namespace task_guide;

// Each test enters the game and builds the guide registry anew, then reads it through
// GuideBase::all_list(), the static list that registration fills. Most tests look a guide up by
// its number with Groups and compare the declared fields of the group and its steps. The last one
// calls condition functions directly, so its result depends on the sample player's state and not
// on the list.
class GuideRegistry : public PlayTest {
 public:
  // The list is emptied before registration because the tests expect exact numbers: a guide left
  // in it from entering the game would add to the 90 groups.
  void SetUp() override {
    EnterGame();
    GuideManager::Clear();
    GuideManager::RegisterAllGuides();
  }
  // The list is reached through static functions and so outlives the fixture; clearing it keeps
  // these guides out of whatever runs next in the process.
  void TearDown() override { GuideManager::Clear(); }

  // Returns the groups with this number in list order, or an empty array for an unknown number.
  // The pointers are borrowed from the registry, so they hold only until the next Clear.
  static Array<GuideGroup*> Groups(int32_t id) {
    Array<GuideGroup*> groups;
    for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
      // An entry with the right number that is not a group is added as null.
      if (ToInt(guide->id) == id) groups.push_back(dynamic_cast<GuideGroup*>(guide.object()));
    }
    return groups;
  }
};

TEST_F(GuideRegistry, NinetyGroupsUnderEightyNineIdsEachStepCarryingItsGroupsId) {
  const auto& all = GuideBase::all_list();
  ASSERT_EQ(all.size(), 90);
  std::set<int32_t> ids;
  for (int i = 0; i < all.size(); ++i) {
    const auto* group = dynamic_cast<GuideGroup*>(all[i].object());
    ASSERT_NE(group, nullptr) << "a step stayed top-level: " << all[i]->GetNameDesc();
    ids.insert(ToInt(group->id));
    // Equal neighbours are allowed because two groups share number 62, which is also why 90 groups
    // give 89 numbers.
    if (i > 0) EXPECT_GE(ToInt(all[i - 1]->id), ToInt(group->id)) << "the list descends by id";
    ASSERT_FALSE(group->GetSubGuideBases().empty()) << group->GetNameDesc();
    for (const Ref<GuideBase>& step : group->GetSubGuideBases()) EXPECT_EQ(step->id, group->id);
  }
  EXPECT_EQ(ids.size(), 89);
  EXPECT_EQ(Groups(62).size(), 2);
  // No group may be registered under these numbers.
  for (const int32_t mark : {2, 45, 66, 79, 97, 140, 142, 179, 190, 244}) EXPECT_TRUE(Groups(mark).empty()) << mark;
}

TEST_F(GuideRegistry, StepsFlagsAndReportsOfTheGuidesThatDifferFromTheRest) {
  // Number of steps by guide number. A guide missing here must have exactly one step, and that
  // includes both groups numbered 62.
  const std::map<int32_t, int> several = {{150, 3}, {220, 3}, {82, 2}, {81, 2}, {270, 2}, {56, 2}};
  for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
    const auto& group = static_cast<GuideGroup&>(*guide);
    const auto found = several.find(ToInt(group.id));
    EXPECT_EQ(group.GetSubGuideBases().size(), found == several.end() ? 1 : found->second) << group.GetNameDesc();
  }
  EXPECT_EQ(Groups(181)[0]->rsync_guide_id, GuideId::TaskGuide_Event_180_1);
  EXPECT_FALSE(Groups(160)[0]->complete_func) << "the guild list's guide has no condition";

  struct Row {
    int32_t id, task;
    bool repeat, local, cancel, ignore;
  };
  // Columns are id, task, repeat, local, cancel, ignore. Guide 12, for instance, must be bound to
  // task 1, be repeatable and kept locally, with neither cancel flag; guide 34 has no task and no
  // flag at all.
  for (const Row& row : {Row{12, 1, true, true, false, false}, Row{16, 9, true, false, true, false},
                         Row{34, 0, false, false, false, false}, Row{53, 7, true, false, true, true},
                         Row{91, 0, false, true, false, true}, Row{241, 0, true, false, true, true}}) {
    const GuideGroup& group = *Groups(row.id)[0];
    EXPECT_EQ(group.trigger_task_id, row.task) << row.id;
    EXPECT_EQ(group.can_repeat, row.repeat) << row.id;
    EXPECT_EQ(group.savelocal, row.local) << row.id;
    EXPECT_EQ(group.needcancel, row.cancel) << row.id;
    EXPECT_EQ(group.ignorecancel, row.ignore) << row.id;
  }
}

TEST_F(GuideRegistry, EachStepPointsAtItsWindowsControlAsDeclared) {
  struct Row {
    int32_t id;
    int step;
    std::string_view panel, comp_id;
    GuideShowType type;
    std::string_view dialog, res;
  };
  // The step index counts from zero, so {150, 1} is the second of that guide's three steps and
  // {81, 1} the second of two.
  const Row rows[] = {
      {12, 0, "TollgateMapPanel",
       "ViewStack/map1/sub map1 0/tollgate_big_map1/mapbg/chapterlist/chapter10100/chapterbase/content/tollgatelist/"
       "normal/pass101020/stage/text",
       GuideShowType::SHOWTYPE_B, "", ""},
      {141, 0, "TollgateMapPanel",
       "ViewStack/map1/sub map1 0/tollgate_big_map1/mapbg/chapterlist/chapter10102/chapterbase",
       GuideShowType::SHOWTYPE_B, "", ""},
      {34, 0, "HeroSummonPanel", "button_one", GuideShowType::SHOWTYPE_D, "taskguide_task3_07", "11308"},
      {41, 0, "ZhenrongPanel", "content/titlebox/btn_edit", GuideShowType::SHOWTYPE_C, "taskguide_task5_01", "11308"},
      {93, 0, "HeroTupoResPanel", "kuang", GuideShowType::SHOWTYPE_D, "taskguide_task12_03", "21010107"},
      {35, 0, "HeroSummonListPanel", "activity_scroll/activity_list", GuideShowType::SHOWTYPE_F, "", ""},
      {150, 1, "CityBuildingUpgradePanel", "bottom/btn_upgrade", GuideShowType::SHOWTYPE_B, "", ""},
      {90, 0, "AlchemyMainPanel", "content/building_list/item_21020001/btnlist/btn_create", GuideShowType::SHOWTYPE_B,
       "taskguide_task11_01", "11308"},
      {81, 1, "TollgateMapPanel", "stage_info/btn_exchange", GuideShowType::SHOWTYPE_D, "taskguide_task9_02", "11308"},
      {161, 0, "GangMainPanel", "common_bg", GuideShowType::SHOWTYPE_D, "taskguide_task161", "11308"},
  };
  for (const Row& row : rows) {
    // The array that Groups returns ends with this statement, but the registry still holds the
    // group, so its steps stay valid through the loop body.
    const auto& steps = Groups(row.id)[0]->GetSubGuideBases();
    const auto* step = dynamic_cast<ArrowClickGuide*>(steps[row.step].object());
    ASSERT_NE(step, nullptr) << row.id;
    EXPECT_EQ(step->panel_id, row.panel) << row.id;
    // Checked with ASSERT because the next line takes element 0.
    ASSERT_EQ(step->register_list().size(), 1) << row.id;
    const RegisterClickInfo& info = *step->register_list()[0];
    EXPECT_EQ(info.comp_id, row.comp_id) << row.id;
    EXPECT_EQ(info.showtype, row.type) << row.id;
    EXPECT_EQ(info.dialog_id, row.dialog) << row.id;
    EXPECT_EQ(info.res_id, row.res) << row.id;
    EXPECT_EQ(info.dir, GuideArrowType::Middle) << row.id;
  }
  // Guide 230 points at a place in the town, so it has a building and an area to compare where the
  // rows above have a panel and a control path.
  const auto* town = dynamic_cast<MainCityClickGuide*>(Groups(230)[0]->GetSubGuideBases()[0].object());
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->building_base_id, 27);
  EXPECT_EQ(town->area_id, 16);
  EXPECT_TRUE(town->hideeffect);
}

// A line that the content lacks shows as its key in braces, over the very control it should explain.
TEST_F(GuideRegistry, EveryLineThatAStepTellsHasItsText) {
  for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
    for (const Ref<GuideBase>& step : static_cast<GuideGroup&>(*guide).GetSubGuideBases()) {
      // The two kinds of step keep their text differently: a town step has a single langid, an
      // arrow step one dialog_id for each registered control. An empty key means no line and is
      // skipped.
      if (const auto* town = dynamic_cast<MainCityClickGuide*>(step.object())) {
        if (!town->langid.empty()) EXPECT_TRUE(Lang::Contains(town->langid)) << town->langid;
      } else if (const auto* arrow = dynamic_cast<ArrowClickGuide*>(step.object())) {
        for (const auto& info : arrow->register_list()) {
          if (!info->dialog_id.empty()) EXPECT_TRUE(Lang::Contains(info->dialog_id)) << info->dialog_id;
        }
      }
    }
  }
}

TEST_F(GuideRegistry, TheSamplePlayerMeetsNoneOfTheFirstStagesGuides) {
  using namespace GuideManager;
  // Past the tutorial: its stages, its three to five heroes and its summons lie behind it.
  for (bool (*condition)() :
       {&CheckTaskGuide_Tollgate_1_2, &CheckTaskGuide_Tollgate_1_6, &CheckTaskGuide_Summon_30_1,
        &CheckTaskGuide_Summon_30_3, &CheckTaskGuide_Zhenrong_41_5, &CheckTaskGuide_ZhenrongChange_130_0,
        &CheckTaskGuide_Riskway_240_0, &CheckTaskGuide_Zhenrong_41_1, &CheckTaskGuide_Tupo_91_2,
        &CheckTaskGuide_NewIsland_140_1_1}) {
    EXPECT_FALSE(condition());
  }
  // These two hold for the same player, so the conditions do tell states apart and are not all
  // false here.
  EXPECT_TRUE(CheckTaskGuide_Summon_30_2());
  EXPECT_TRUE(CheckTaskGuide_Port_185());
  EXPECT_TRUE(GetChangeHeroItem().Text().empty()) << "no line-up is open";
  EXPECT_TRUE(GetSummonItem().Text().empty()) << "no summon list is open";
}

}  // namespace
}  // namespace dravik
