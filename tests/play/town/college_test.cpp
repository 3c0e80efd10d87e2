// The college's training from home: its button, the choice of a hero and the level-up page, and the college that
// training uses.

#include <set>

#include "battle/dialogs/fail_tips_panel.h"
#include "battle/director/battle.h"
#include "core/module/base_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/defs/city_defs.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/college/college_control.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_up_logic.h"
#include "features/hero/card/hero_up_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/roster/hero_select_panel.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "sandbox/server/game/handler.h"
#include "tests/play/town/town_play.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

constexpr int kCollege = 17;
constexpr int kCollegeEmptyPlot = 16;
constexpr int kBrann = 1;   // Level 1 of quality 3.
constexpr int kTamsin = 6;  // Waits at her breakthrough at level 10, with its seed.
constexpr int kMainStage = 111010;
constexpr int kStageScene = 310001;

class CollegeTraining : public TownPlay {
 public:
  void SetUp() override {
    EnterGame();
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(22) != nullptr; });
    // The camera glides to the lot that can open.
    RunFor(1.5);
  }
  static CollegeModel& college() { return *PluginMM::college->model; }
  static Ref<HeroSelectPanel> OpenTraining() {
    TapInTown(kCollege);
    Tap("btn_func");
    const Ref<HeroSelectPanel> picker = WaitForPanel<HeroSelectPanel>();
    WaitUntil("the heroes", [&] { return picker->Visible() && !picker->HeroDataList().empty(); });
    return picker;
  }
  /// The empty plot becomes a college whose training began `seconds_ago`.
  void BuildCollegeOnTheEmptyPlot(int32_t seconds_ago) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      const auto detail = sandbox::BuildingAt(session, kCollegeEmptyPlot);
      const auto first = sandbox::BuildingAt(session, kCollege);
      detail->status = BuildingsDefs::BUILDINGS_POSITION_STATUS_FREE;
      detail->buildings_base_id = BuildingsDefs::BUILDINGS_BASE_ID_TRAINING;
      detail->buildings_level = 1;
      detail->data_college = New<PackBuildings::BuildingsCollege>();
      detail->data_college->cd_info = New<PackBuildings::BuildingsCdInfo>(*first->data_college->cd_info);
      detail->data_college->cd_info->cd_id = *first->data_college->cd_info->cd_id + 1;
      detail->data_college->cd_info->updated = static_cast<int32_t>(sandbox::ServerTimeMs() / 1000) - seconds_ago;
      sandbox::SendBuildings(session, {detail});
    });
    WaitUntil("the second college", [] { return At(kCollegeEmptyPlot)->data_college != nullptr; });
  }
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

// A colour's tab leaves the choice with the heroes of that colour; the first tab shows them all again.
TEST_F(CollegeTraining, TheChoicesColourTabsKeepTheHeroesOfTheirColour) {
  const Ref<HeroSelectPanel> picker = OpenTraining();
  const auto colours = [&] {
    std::set<int32_t> seen;
    for (const auto& hero : picker->HeroDataList()) {
      if (hero->ch_info) seen.insert(hero->base_info()->color_sort_id);
    }
    return seen;
  };
  const std::set<int32_t> all = colours();
  ASSERT_GT(all.size(), 1);
  const int32_t colour = *all.rbegin();
  Tap(picker->FindChild(Format("selecttab/tap_{0}", colour)));
  WaitUntil("the colour's heroes", [&] { return colours() == std::set<int32_t>{colour}; });
  Tap(picker->FindChild("selecttab/tap_0"));
  WaitUntil("every hero", [&] { return colours() == all; });
}

// Higher quality first and, within a quality, higher power; the hero due a breakthrough whose seed is held says so
// without the warning's background. The chosen hero's card opens on the level-up page with the college's two
// switches, and its level-up goes out and redraws the level.
TEST_F(CollegeTraining, TheChoiceOrdersItsHeroesAndTheChosenOneIsLevelledOnItsCard) {
  sandbox.game.RecordRequests();
  const Ref<HeroSelectPanel> picker = OpenTraining();
  Array<Ref<HeroInfo>> listed;
  for (const auto& hero : picker->HeroDataList()) {
    if (hero->ch_info) listed.push_back(hero);
  }
  ASSERT_GE(listed.size(), 3);
  for (int i = 1; i < listed.size(); ++i) {
    const int32_t higher = listed[i - 1]->base_info()->quality;
    const int32_t lower = listed[i]->base_info()->quality;
    EXPECT_GE(higher, lower) << "place " << i;
    if (higher == lower) EXPECT_GE(listed[i - 1]->ch_info->fight_capacity, listed[i]->ch_info->fight_capacity);
  }
  const Weak<SceneObject> warn = WaitForNode(Format("heroitem{0}/warn", kTamsin));
  EXPECT_TRUE(warn->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(warn, "Text")), Lang::GetString("college_tip3"));
  EXPECT_FALSE(warn->GetComponent<Image>()->enabled());

  Tap(Format("heroitem{0}", kBrann));
  const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
  WaitUntil("the level-up page", [&] { return card->panel_type == HeroInfoPanel::Panel_type_up; });
  // The pager glides to the chosen hero among the others of the choice.
  const auto centred = [&] {
    WaitUntil("Brann in the middle", [&] {
      const auto view = card->GetCurLogic();
      return view && view->m_heroinfo->ch_heroid() == kBrann && card->GetCurItem() != nullptr;
    });
    RunFor(0.5);
    return card->GetCurItem();
  };
  // The info page's switches to both growth modes, which only a college's record opens.
  for (const std::string_view name : {"btn_switch_upgrade", "btn_switch_tupo"}) {
    EXPECT_TRUE(mygui_ext::FindChild(centred(), Format("btn_group/{0}", name))->IsActiveSelf()) << name;
  }
  const Ref<HeroInfo> brann = PluginMM::hero->model->GetHeroinfo(kBrann);
  Tap(mygui_ext::FindChild(centred(), "btn_up"));
  WaitUntil("the experience", [&] { return brann->ch_info->exp_own > 0; });
  Tap(mygui_ext::FindChild(centred(), "btn_up"));
  WaitUntil("the level", [&] { return brann->hero_level() == 2; });
  EXPECT_EQ(sandbox.game.Requests<PackHero::C2M_HERO_UP_LEVEL>().size(), 2);
  const Weak<SceneObject> shown = centred();
  WaitUntil("the redrawn level box", [&] {
    const auto box = mygui_ext::FindChild(shown, "attri_up/up_info/lv_box/lv_info/value", false, false);
    return box && mygui_ext::GetText(box) == "2";
  });
}

// A lost stage whose fail tip chose to make the heroes stronger: back home, the college's choice opens.
TEST_F(CollegeTraining, TheFailTipsUpgradeChoiceOpensTheChoiceBackHome) {
  ASSERT_NE(PluginMM::tollgate->model->tollgote_info, nullptr);
  fight::Battle::LastFail = true;
  FailTipsPanel::Chioce = FailTipsPanel::FailChioce::upgrade;
  PluginMM::scene->model->LastSceneID = kStageScene;
  PluginMM::tollgate->model->prefight_tollgateid = kMainStage;
  PluginMM::mainCity->ShowLastBehaviorPanel();
  const Ref<HeroSelectPanel> picker = WaitForPanel<HeroSelectPanel>();
  WaitUntil("the heroes", [&] { return picker->Visible() && !picker->HeroDataList().empty(); });
}

// The first college found stays in use, even when another has since gathered more; another account's town is
// searched anew, and finds the one that has gathered most.
TEST_F(CollegeTraining, TheFirstCollegeFoundStaysUntilTheAccountChanges) {
  ASSERT_EQ(*college().buildinfo()->position_id, kCollege);
  BuildCollegeOnTheEmptyPlot(3600);
  EXPECT_EQ(*college().buildinfo()->position_id, kCollege);
  college().OnRestart();
  EXPECT_EQ(*college().buildinfo()->position_id, kCollegeEmptyPlot);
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

// The college's heroes button pages through the same heroes as its choice, in its order, each card on this college; a
// hero at its cap is left out, and with none below it the button says so.
TEST_F(CollegeTraining, TheHeroesButtonPagesTheChoicesHeroesOnTheCollegesCards) {
  Array<int32_t> chosen;
  for (const auto& hero : OpenTraining()->HeroDataList()) {
    if (hero->ch_info) chosen.push_back(hero->ch_heroid());
  }
  PressBack();
  WaitUntil("the choice closed", [] { return !UIManager::FindPanel<HeroSelectPanel>(); });

  TapInTown(kCollege);
  Tap("btn_growth");
  const Ref<HeroUpPanel> cards = WaitForPanel<HeroUpPanel>();
  Array<int32_t> paged;
  for (const auto& hero : cards->Herolist) paged.push_back(hero->ch_heroid());
  EXPECT_EQ(paged, chosen);
  EXPECT_EQ(*cards->Buildinfo->position_id, kCollege);
  EXPECT_FALSE(cards->show_tupo);
  WaitUntil("the first hero centred", [&] {
    const auto view = cards->GetCurLogic();
    return view && view->m_heroinfo->ch_heroid() == chosen[0];
  });
  PressBack();
  WaitUntil("the cards closed", [] { return !UIManager::FindPanel<HeroUpPanel>(); });

  for (const auto& hero : PluginMM::hero->model->heroList) {
    hero->ch_info->level = hero->qualityinfo()->max_level;
  }
  PluginMM::college->ShowGrowth(college().buildinfo());
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("college_growth_none"));
  EXPECT_FALSE(UIManager::FindPanel<HeroUpPanel>());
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
