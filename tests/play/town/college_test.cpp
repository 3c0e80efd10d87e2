// The college's training from home: its button, the choice of a hero and the level-up page, and the college that
// training uses.

#include "core/module/base_mm.h"
#include "data/defs/city_defs.h"
#include "features/college/college_control.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_select_panel.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/town_work.h"
#include "tests/play/town/town_play.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

constexpr int kCollege = 17;
constexpr int kBrann = 1;

class CollegeTraining : public TownPlay {
 public:
  void SetUp() override {
    EnterGame();
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(22) != nullptr; });
    // The camera glides to the lot that can open.
    RunFor(1.5);
  }
  static CollegeModel& college() { return *PluginMM::college->model; }
};

TEST_F(CollegeTraining, TheCollegesButtonOpensTheChoiceAndAHeroItsLevelUpPage) {
  TapInTown(kCollege);
  Tap("btn_func");
  const Ref<HeroSelectPanel> picker = WaitForPanel<HeroSelectPanel>();
  WaitUntil("the heroes", [&] { return !picker->HeroDataList().empty(); });
  for (const auto& hero : picker->HeroDataList()) {
    if (!hero->ch_info) continue;  // The grid's empty places.
    EXPECT_LT(hero->hero_level(), hero->qualityinfo()->max_level) << "a hero at its cap is left out";
  }
  Tap(Format("heroitem{0}", kBrann));
  const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
  WaitUntil("the level-up page", [&] { return card->panel_type == HeroInfoPanel::Panel_type_up; });
  EXPECT_EQ(card->Buildinfo, college().buildinfo());
  EXPECT_EQ(*card->Buildinfo->position_id, kCollege);
}

TEST_F(CollegeTraining, TheCollegeIsKeptWhileItStandsAndWithoutOneTrainingSaysSo) {
  ASSERT_NE(college().buildinfo(), nullptr);
  // Moved to the empty plot: the college is found where it stands now.
  town().ChangePostion(kCollege, 16);
  WaitUntil("the move", [] { return At(16)->buildings_base_id == BuildingsDefs::BUILDINGS_BASE_ID_TRAINING; });
  Step(5);
  EXPECT_EQ(*college().buildinfo()->position_id, 16);

  // Without a college, no road opens.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto detail = sandbox::BuildingAt(session, 16);
    detail->buildings_base_id = BuildingsDefs::BUILDINGS_BASE_ID_MARKET;
    detail->data_college = nullptr;
    sandbox::SendBuildings(session, {detail});
  });
  WaitUntil("no college", [] { return At(16)->buildings_base_id == BuildingsDefs::BUILDINGS_BASE_ID_MARKET; });
  EXPECT_EQ(college().buildinfo(), nullptr);
  PluginMM::college->TrainHero(nullptr);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("college_new_tip14"));
  EXPECT_FALSE(UIManager::FindPanel<HeroSelectPanel>());
}

TEST_F(CollegeTraining, TheStudyAnswerIsPublishedAndTheExperienceLookUpsNeverGoNegative) {
  Array<int32_t> gained;
  college().OnLearnResp.AddLisenter(
      Unowned([&](int32_t exp, const Ref<PackBuildings::BuildingsPositionDetail>& data) { gained.push_back(exp); }));
  college().SendLearn(kCollege, kBrann, BuildingsDefs::BUILDINGS_BASE_ID_TRAINING, 1);
  WaitUntil("the answer", [&] { return !gained.empty(); });
  EXPECT_EQ(gained, Array<int32_t>{0});
  EXPECT_FALSE(PluginMM::college->CanStudy(college().buildinfo()));
  EXPECT_FALSE(college().IsHeroLearning(kBrann));

  // What Brann lacks is just enough; an unknown hero and hero 0 need nothing.
  const int32_t lack = college().GetHeroCanUpgradeExp(kBrann);
  EXPECT_EQ(lack, 140);
  EXPECT_TRUE(college().IsHeroCanUpgrade(kBrann, lack));
  EXPECT_FALSE(college().IsHeroCanUpgrade(kBrann, lack - 1));
  EXPECT_EQ(college().GetHeroCanUpgradeExp(0), 0);
  EXPECT_FALSE(college().IsHeroCanUpgrade(999, 1'000'000));
  // The sum is taken in 64 bits: a huge gain never wraps below the need.
  EXPECT_TRUE(college().IsHeroCanUpgrade(kBrann, std::numeric_limits<int32_t>::max()));
}

}  // namespace
}  // namespace dravik
