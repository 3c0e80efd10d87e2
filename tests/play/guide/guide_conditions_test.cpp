// The guides' conditions read against the states that they wait for, on the sample player: the current and the passed
// stage, the hero count, the guides done, a feature open, the windows shown, and the town's selection that two of
// them change as they are read.

#include "features/guide/guide_conditions.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/guide/guide_manager.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/main_city/main_city_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "features/task/task_guide_control.h"
#include "sandbox/player/tour/roads.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace task_guide::GuideManager;
using Condition = bool (*)();

class GuideConditions : public GuidesAtHome {
 public:
  void SetUp() override {
    GuidesAtHome::SetUp();
    WaitUntil("the heroes", [] { return PluginMM::hero->model->herodic.size() > 5; });
    // The conditions alone: no guide is chosen and points while the test sets states that no player reaches.
    Clear();
  }

  void Forget(std::initializer_list<int32_t> ids) { ForgetGuides(*this, ids); }
  static void SetCurrentStage(int32_t stage) { PluginMM::tollgate->model->curInfo.cur_tollgate_id = stage; }
  static void SetPassedStage(int32_t stage) { PluginMM::tollgate->model->tollgote_info->pass_tollgate_id = stage; }
  /// Keeps only that many of the player's heroes in the client's list.
  static void KeepHeroes(size_t count) {
    auto& heroes = PluginMM::hero->model->herodic;
    while (heroes.size() > count) heroes.erase(heroes.begin());
  }
};

TEST_F(GuideConditions, TheFirstStagesGuidesWaitForTheirStageOnTheOpenIsland) {
  struct Row {
    int32_t stage;
    Condition holds;
  };
  const Row rows[] = {{101020, &CheckTaskGuide_Tollgate_1_2}, {101021, &CheckTaskGuide_Summon_30_1},
                      {101030, &CheckTaskGuide_Tollgate_1_3}, {101040, &CheckTaskGuide_Tollgate_1_4},
                      {101050, &CheckTaskGuide_Tollgate_1_5}, {101060, &CheckTaskGuide_Tollgate_1_6}};
  // Each stage is set only while the conditions are read, and no frame runs meanwhile: the map would draw it.
  const int32_t current = PluginMM::tollgate->model->curInfo.cur_tollgate_id;
  const auto expect_only = [&](int32_t stage, const Row* valid, std::string_view where) {
    SetCurrentStage(stage);
    for (const Row& row : rows) EXPECT_EQ(row.holds(), &row == valid) << stage << ", " << row.stage << " " << where;
    SetCurrentStage(current);
  };
  for (const Row& row : rows) expect_only(row.stage, nullptr, "at home");

  sandbox::Roads::OpenCampaignMap(*this);
  for (const Row& row : rows) expect_only(row.stage, &row, "on the island");
  expect_only(101039, nullptr, "between the stages");

  TollgateEnterPanel::ShowPanel(current);
  WaitForPanel<TollgateEnterPanel>();
  // Guide 30 does not look for the stage's entry.
  for (const Row& row : rows) expect_only(row.stage, row.stage == 101021 ? &row : nullptr, "under a stage's entry");
}

TEST_F(GuideConditions, TheSummonHallsGuidesCountTheHeroes) {
  const std::pair<size_t, std::array<bool, 2>> rows[] = {{5, {false, false}}, {4, {false, true}}, {3, {true, false}}};
  for (const auto& [heroes, valid] : rows) {
    KeepHeroes(heroes);
    EXPECT_EQ(CheckTaskGuide_Summon_30_6(), valid[0]) << heroes;
    EXPECT_EQ(CheckTaskGuide_Summon_30_7(), valid[1]) << heroes;
  }
}

TEST_F(GuideConditions, TheSummonPoolsTargetsAreNoneBeforeThePoolListArrives) {
  auto& pools = PluginMM::hero_summon->model->SummonPoolList;
  const SharedArray<Ref<PackGetHero::HeroPool>> held = pools;
  pools = nullptr;
  Value first, for_120;
  EXPECT_NO_THROW(first = GetSummonItemData());
  EXPECT_NO_THROW(for_120 = GetSummonItemDataFor120());
  pools = held;
  EXPECT_TRUE(first.IsNone());
  EXPECT_TRUE(for_120.IsNone());
}

TEST_F(GuideConditions, GuidesDoneAndMarksTurnTheirGuidesOnAndOff) {
  // Before, on the sample player, and once the server has forgotten 80, 250, 63 and 81.
  struct Row {
    Condition condition;
    bool before, after;
  };
  const Row rows[] = {{&CheckTaskGuide_Arena_80, false, true},
                      {&CheckTaskGuide_Lantu_250_1, false, true},
                      {&CheckTaskGuide_Daxue_60_5, true, false},
                      {&CheckTaskGuide_Daxue_60_4, true, false},
                      {&CheckTaskGuide_Tollgate_81_1, false, false}};
  for (const Row& row : rows) EXPECT_EQ(row.condition(), row.before) << &row - rows;
  Forget({80, 250, 63, 81});
  for (const Row& row : rows) EXPECT_EQ(row.condition(), row.after) << &row - rows;

  // Guide 81 waits for the map's mark 79, which the sample carries, and function 55, and then for stage 103100: the
  // one stored before a fight, or the one passed with the model's last result.
  ASSERT_TRUE(PluginMM::funopen->IsFuncOpen(55));
  TollgateModel& stages = *PluginMM::tollgate->model;
  MyPlayerPrefs::SetInt("prefight_tollgateid", 103100);
  SetPassedStage(101100);
  EXPECT_TRUE(CheckTaskGuide_Tollgate_81_1()) << "the stored stage, with a lower one passed";
  MyPlayerPrefs::SetInt("prefight_tollgateid", 0);
  EXPECT_FALSE(CheckTaskGuide_Tollgate_81_1());
  SetPassedStage(103100);
  stages.prefight_tollgateid = 103100;
  EXPECT_TRUE(CheckTaskGuide_Tollgate_81_1()) << "passed with the last result";
  stages.prefight_tollgateid = 0;
  EXPECT_FALSE(CheckTaskGuide_Tollgate_81_1()) << "passed before";
}

TEST_F(GuideConditions, TheTownsGuidesSelectTheirBuildingAsTheyAreRead) {
  MainCityControl& town = *PluginMM::mainCity;
  town.SelectBuilding(2, true);
  WaitUntil("position 2 selected", [&] { return town.GetCurrentSelectBuildingBaseID() == 2; });
  EXPECT_FALSE(CheckTaskGuide_MainBase_Update_150_1()) << "another building is selected";
  EXPECT_EQ(town.GetCurrentSelectBuildingBaseID(), 1) << "the reading selected the main building";
  WaitUntil("the main building's overlay", [] { return CheckTaskGuide_MainBase_Update_150_1(); });
  EXPECT_EQ(town.GetCurrentSelectBuildingBaseID(), 1) << "a second reading changes nothing";

  // The harbour's position is brought into view without a touch, which leaves the selection as it was.
  EXPECT_TRUE(CheckTaskGuide_Harbor_200());
  EXPECT_TRUE(CheckTaskGuide_Harbor_200()) << "and again";
  EXPECT_EQ(town.GetCurrentSelectBuildingBaseID(), 1);
}

TEST_F(GuideConditions, BehindTheMapNeitherSelects) {
  sandbox::Roads::OpenCampaignMap(*this);
  const int selected = PluginMM::mainCity->GetCurrentSelectBuildingBaseID();
  EXPECT_FALSE(CheckTaskGuide_Harbor_200());
  EXPECT_FALSE(CheckTaskGuide_MainBase_Update_150_1());
  EXPECT_EQ(PluginMM::mainCity->GetCurrentSelectBuildingBaseID(), selected);
}

}  // namespace
}  // namespace dravik
