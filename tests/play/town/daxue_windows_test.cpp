// The university's windows, from its building in the fresh town: the banner of the college's tips, the recipes and
// their actions, the order of heroes and its shortfalls, the claim of a research and the upgrade.

#include "core/module/base_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/db/tables/city.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/alchemy_model.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/town/town_play.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace BuildingsDefs;

constexpr int kWindowDaxue = 22;
constexpr int kWindowMine = 14;
constexpr int32_t kWindowKaelCharter = 21013001;  // Researchable in the fresh town, two courses a hero.

constexpr int32_t kKael = 11301;
constexpr int32_t kWindowCourse = 21010107;
constexpr int32_t kWindowMainStage = 111010;
constexpr int32_t kWindowStageScene = 310001;

std::string RowButton(int32_t equip_id, std::string_view button) {
  return Format("item_{0}/btnlist/{1}", equip_id, button);
}

int WorkOf(int position) { return *TownPlay::At(position)->data_lianjin->status; }

Ref<entity::BuildingsLianJinHouse> Recipe(int32_t equip_id) {
  return DB::BuildingsLianJinHouseList.Find([&](const auto& row) { return row->equip_id == equip_id; });
}

class DaxueWindows : public TownPlay {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    EnterTown();
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(kWindowDaxue) != nullptr; });
    // The camera glides to the lot that can open.
    RunFor(1.5);
  }
  Ref<DaxueMainPanel> OpenDaxue() {
    TapInTown(kWindowDaxue);
    Tap("btn_func");
    const auto panel = WaitForPanel<DaxueMainPanel>();
    WaitUntil("the university's window", [&] { return panel->Visible(); });
    return panel;
  }
  /// Kael's charter researched and bought out through the model, its claim left to the bubble over the building.
  void ResearchKaelUnclaimed() {
    Give("gold", 100);
    AlchemyModel& model = *PluginMM::alchemy->model;
    model.SendC2M_LIAN_JIN_HOUSE_MAIN();
    model.SendC2M_LIAN_JIN_HOUSE_YANJIU(kWindowDaxue, 27, kWindowKaelCharter);
    WaitUntil("the research", [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_YANJIU; });
    town().SpeedUpBuilding(kWindowDaxue, 27, At(kWindowDaxue)->data_lianjin->cd_info->cd_id, 0, 0, true);
    WaitUntil("the research done",
              [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_YANJIU_DONE; });
  }
  /// Kael's charter researched and claimed through the model, as the town's head button would.
  void ResearchKael() {
    ResearchKaelUnclaimed();
    PluginMM::alchemy->SendResearch(At(kWindowDaxue), kWindowKaelCharter);
    WaitUntil("the claim", [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_FREE; });
    const auto message = WaitForPanel<DaxueMessagePanel>();
    WaitUntil("the research message", [&] { return message->Visible(); });
    message->Hide();
  }
  /// The mine's upgrade, finished with gold in its speed-up window, frees the town's one team.
  void FreeTheTeam() {
    PluginMM::mainCity->ShowSpeedupPanel(At(kWindowMine), BuildingSpeedUpSort::build);
    sandbox::Roads::SpeedUpWithGold(*this);
    WaitForStatus(kWindowMine, BUILDINGS_POSITION_STATUS_FREE);
  }
};

// The first step slides from the first page at once; then every five seconds, unless a drag holds it back, and the
// page a drag ends on is the current one.
TEST_F(DaxueWindows, TheBannerSlidesEveryFiveSecondsAndADragHoldsItBack) {
  const auto panel = OpenDaxue();
  WaitUntil("the second page", [&] { return panel->banner_index() == 1; });
  RunFor(4.5);
  EXPECT_EQ(panel->banner_index(), 1);
  WaitUntil("the third page", [&] { return panel->banner_index() == 2; }, 3);

  // Back to the second page by hand: the slide waits five seconds from the drag's end.
  RunFor(1);
  const Weak<List> pages = panel->FindChild<List>("scroll_rect_banner/content_banner");
  const Vector2 middle = CenterOf(pages->GetItem(2));
  Drag(middle, middle + Vector2(300, 0), 40);
  WaitUntil("the drag's page", [&] { return panel->banner_index() == 1; }, 3);
  const int32_t held_until = panel->next_slide_time();
  EXPECT_GE(held_until, TimeUtils::GetServerTimeSec() + 4);
  RunFor(3.5);
  EXPECT_EQ(panel->banner_index(), 1);
  WaitUntil("the slide again", [&] { return panel->banner_index() == 2; }, 3);
}

// The research bought out with gold in the town's speed-up window and claimed from its row: the scroll turns before
// the building goes idle, and the claim opens the research message.
TEST_F(DaxueWindows, AResearchBoughtOutAndClaimedShowsItsMessage) {
  OpenDaxue();
  Tap(RowButton(kWindowKaelCharter, "btn_research"));
  WaitForPanel<DaxueResearchPanel>();
  Tap("btn_forge");
  WaitUntil("the research", [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_YANJIU; });
  Tap(RowButton(kWindowKaelCharter, "btn_skip"));
  sandbox::Roads::SpeedUpWithGold(*this);
  WaitUntil("the research done",
            [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_YANJIU_DONE; });
  Tap(RowButton(kWindowKaelCharter, "btn_done"));
  const auto message = WaitForPanel<DaxueMessagePanel>();
  EXPECT_EQ(message->equip_id, kWindowKaelCharter);
  EXPECT_EQ(message->type, 0);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("alchemy_research_ok"));
  EXPECT_EQ(WorkOf(kWindowDaxue), LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_FREE);
}

// A research left done, as a lost connection can leave it, floats its bubble over the building: the road to the order
// claims it by the bubble first, closes the message, and goes on to the order's window.
TEST_F(DaxueWindows, TheRoadToTheOrderClaimsAResearchLeftDoneByItsBubble) {
  ResearchKaelUnclaimed();
  EXPECT_EQ(sandbox::Tour::TakeSteps(*this, {"DaxueOrder"}), Array<std::string>{"DaxueCreatePanel"});
  EXPECT_EQ(WorkOf(kWindowDaxue), LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_FREE);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("alchemy_research_ok"));
}

// Up to level 3 the previews are the next level, 5 and 20; up to 9 the next, 11 and 20; up to 17 the next, 19 and 20.
TEST_F(DaxueWindows, AUniversityListsItsLevelsAndThePreviewsOfItsBand) {
  const auto levels_listed = [](const Weak<List>& rows) {
    std::vector<int32_t> levels;
    for (int i = 0; i < rows->ItemCount(); ++i) {
      levels.push_back(mygui_ext::FindData<entity::BuildingsLianJinHouse>(rows->GetItem(i))->buildings_level);
    }
    return levels;
  };
  const auto panel = OpenDaxue();
  EXPECT_THAT(levels_listed(panel->FindChild<List>("content/building_list")), testing::ElementsAre(1, 2, 3, 5, 20));
  panel->Hide();

  const std::vector<std::pair<int32_t, std::vector<int32_t>>> bands = {
      {4, {1, 2, 3, 4, 5, 11, 20}}, {10, {1, 2, 3, 4, 5, 11, 19, 20}}, {18, {1, 2, 3, 4, 5, 11, 19, 20}}};
  for (const auto& [level, expected] : bands) {
    const auto daxue = New<BuildingsPositionDetail>(*At(kWindowDaxue));
    daxue->buildings_level = level;
    const auto shown = DaxueMainPanel::ShowPanel(daxue);
    WaitUntil("the university's window", [&] { return shown->Visible(); });
    EXPECT_EQ(levels_listed(shown->FindChild<List>("content/building_list")), expected) << "level " << level;
    shown->Hide();
  }
}

// The town labels the building by its kind's name, and its windows bear the same one.
TEST_F(DaxueWindows, TheWindowIsTitledWithTheNameTheTownGivesTheBuilding) {
  const std::string name = DB::BuildingsBaseMap[BUILDINGS_BASE_ID_DAXUE]->title;
  const auto panel = OpenDaxue();
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("title/Text")), name);
}

// The hero comes to the roster before the collection's answer, which shows it as a summon; the cards' close marks
// the collection seen.
TEST_F(DaxueWindows, AHeroTrainedBoughtOutAndCollectedJoinsTheRosterBeforeItsCardsShow) {
  ResearchKael();
  Array<int32_t> status_at_arrival;
  PluginMM::hero->model->OnHeroUpdate.AddLisenter(Unowned([&](int32_t, Ref<HeroInfo>, Ref<HeroInfo> hero) {
    if (hero && hero->ch_info && hero->heroid() == kKael)
      status_at_arrival.push_back(PluginMM::alchemy->model->collect_status());
  }));
  OpenDaxue();
  Tap(RowButton(kWindowKaelCharter, "btn_create"));
  const auto order = WaitForPanel<DaxueCreatePanel>();
  WaitUntil("the order window", [&] { return order->Visible(); });
  Tap("daxue_create_panel/btn_forge");
  WaitUntil("the training", [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO; });
  WaitUntil("the order window to close", [&] { return !order->IsShow(); });
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("daxue_create_ok"));
  EXPECT_EQ(sandbox.game.Requests<PackLianJinHouse::C2M_LIAN_JIN_HOUSE_ZHIZAO>().back()->num, 1);

  Tap(RowButton(kWindowKaelCharter, "btn_skip"));
  sandbox::Roads::SpeedUpWithGold(*this);
  WaitUntil("the trained hero",
            [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE; });
  Tap(RowButton(kWindowKaelCharter, "btn_collect"));
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  EXPECT_TRUE(PluginMM::hero->model->HasHeroByheroid(kKael));
  EXPECT_THAT(status_at_arrival, testing::ElementsAre(0));
  EXPECT_EQ(PluginMM::alchemy->model->collect_status(), 1);
  EXPECT_EQ(WorkOf(kWindowDaxue), LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_FREE);
  cards->Hide();
  EXPECT_EQ(PluginMM::alchemy->model->collect_status(), 2);
}

// One course where a hero takes two: the order goes to the courses' sources, which know the way back.
TEST_F(DaxueWindows, AnOrderShortOfCoursesOpensTheirSourcesWithTheWayBack) {
  ResearchKael();
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.TakeItem(kWindowCourse, PluginMM::package->model->GetItemNum(kWindowCourse) - 1);
    change.Send();
  });
  WaitUntil("one course", [] { return PluginMM::package->model->GetItemNum(kWindowCourse) == 1; });
  OpenDaxue();
  Tap(RowButton(kWindowKaelCharter, "btn_create"));
  WaitUntil("the order window", [&] { return WaitForPanel<DaxueCreatePanel>()->Visible(); });
  Tap("daxue_create_panel/btn_forge");
  const auto sources = WaitForPanel<ItemGetPanel>();
  EXPECT_EQ(sources->need_item(), kWindowCourse);
  EXPECT_EQ(sources->source_type(), ItemGetPanel::FROM_DAXUE);
  const auto back = Cast<DaxuePanelInfo>(sources->source_param());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->build_position_id, kWindowDaxue);
  EXPECT_EQ(back->building_lianjin_id, Recipe(kWindowKaelCharter)->id);
  EXPECT_TRUE(sandbox.game.Requests<PackLianJinHouse::C2M_LIAN_JIN_HOUSE_ZHIZAO>().empty());

  // Off to a stage from the sources, and back: the university and its order open again, and the sources over them.
  PluginMM::mainCity->SaveLeaveStatus();
  sources->Hide();
  UIManager::HidePanel<DaxueCreatePanel>();
  UIManager::HidePanel<DaxueMainPanel>();
  RunFor(0.5);
  PluginMM::scene->model->LastSceneID = kWindowStageScene;
  PluginMM::tollgate->model->prefight_tollgateid = kWindowMainStage;
  PluginMM::mainCity->ShowLastBehaviorPanel();
  const auto university = WaitForPanel<DaxueMainPanel>();
  const auto order = WaitForPanel<DaxueCreatePanel>();
  EXPECT_EQ(*university->alchemy_info->position_id, kWindowDaxue);
  EXPECT_EQ(*order->alchemy_info->position_id, kWindowDaxue);
  EXPECT_EQ(order->data->id, Recipe(kWindowKaelCharter)->id);
  WaitUntil("the sources again", [&] { return sources->IsShow() && sources->need_item() == kWindowCourse; });
}

// Back from the sources to an order whose recipe has no row: the university and the sources open, the order is left
// out and the missing row logged.
TEST_F(DaxueWindows, TheWayBackToAnOrderWithoutItsRecipeOpensTheUniversityAndTheSources) {
  constexpr int32_t kNoRecipe = 99999;
  ASSERT_FALSE(DB::BuildingsLianJinHouseList.Find([](const auto& row) { return row->id == kNoRecipe; }));
  const auto back = New<DaxuePanelInfo>();
  back->build_position_id = kWindowDaxue;
  back->building_lianjin_id = kNoRecipe;
  PluginMM::equip->ShowItemGet(kWindowCourse, ItemGetPanel::FROM_DAXUE, back);
  const auto sources = WaitForPanel<ItemGetPanel>();
  PluginMM::mainCity->SaveLeaveStatus();
  sources->Hide();
  RunFor(0.5);
  PluginMM::scene->model->LastSceneID = kWindowStageScene;
  PluginMM::tollgate->model->prefight_tollgateid = kWindowMainStage;
  {
    const ExpectedErrors errors;
    PluginMM::mainCity->ShowLastBehaviorPanel();
    const auto university = WaitForPanel<DaxueMainPanel>();
    WaitUntil("the sources again", [&] { return sources->Visible() && sources->need_item() == kWindowCourse; });
    EXPECT_TRUE(university->IsShow());
    EXPECT_TRUE(errors.Has(Format("The university's recipe {0} has no row", kNoRecipe)));
    EXPECT_EQ(errors.Count(), 1) << testing::PrintToString(errors.Lines());
  }
  EXPECT_FALSE(UIManager::FindPanel<DaxueCreatePanel>());
}

// A click right after a hold is taken for the hold's own release, and ignored; the tutorial counts it all the same.
TEST_F(DaxueWindows, AHoldOrdersByItsLengthAndAClickRightAfterItOnlyReachesTheTutorial) {
  ResearchKael();
  PluginMM::alchemy->model->SendC2M_LIAN_JIN_HOUSE_ZHIZAO(kWindowDaxue, 27, kWindowKaelCharter, 1);
  WaitUntil("the training", [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO; });
  OpenDaxue();
  const Weak<SceneObject> add = WaitForNode(Format("item_{0}/state3/btn_add", kWindowKaelCharter));
  ASSERT_FALSE(PluginMM::task_guide->model->IsGuideComplete(66));
  Hold(CenterOf(add), 1.5);
  EXPECT_FALSE(PluginMM::task_guide->model->IsGuideComplete(66)) << "a hold is no click";
  const int64_t released = TimeUtils::GetServerTimeMs();
  Tap(Format("item_{0}/state3/btn_add", kWindowKaelCharter));
  EXPECT_LT(TimeUtils::GetServerTimeMs() - released, 300);
  RunFor(3);
  EXPECT_TRUE(PluginMM::task_guide->model->IsGuideComplete(66));
  const auto orders = sandbox.game.Requests<PackLianJinHouse::C2M_LIAN_JIN_HOUSE_ZHIZAO>();
  ASSERT_EQ(orders.size(), 2);
  EXPECT_GT(orders[1]->num, 1) << "the hold's count, and no click of one more";
  EXPECT_EQ(*At(kWindowDaxue)->data_lianjin->cd_info->max_value, 1 + orders[1]->num);
}

// With the courses at their cap and the guide not yet done, an arrow points at the add button of the job; a tap
// reaches the button through it, and takes it away.
TEST_F(DaxueWindows, TheTutorialArrowOnTheJobsAddButtonGoesWithItsFirstTap) {
  ResearchKael();
  PluginMM::alchemy->model->SendC2M_LIAN_JIN_HOUSE_ZHIZAO(kWindowDaxue, 27, kWindowKaelCharter, 1);
  WaitUntil("the training", [] { return WorkOf(kWindowDaxue) == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO; });
  Role().course_capacity = 10;
  OpenDaxue();
  const std::string add = Format("item_{0}/state3/btn_add", kWindowKaelCharter);
  // The button's own child is its label.
  const int bare = 1;
  WaitForNode(add);
  const auto marks = [&] {
    const Weak<SceneObject> button = FindNode(add);
    return button ? button->ChildCount() - bare : -1;
  };
  WaitUntil("the arrow", [&] { return marks() > 0; });
  Tap(add);
  EXPECT_TRUE(PluginMM::task_guide->model->IsGuideComplete(66));
  WaitUntil("the arrow to go", [&] { return marks() == 0; });
  RunFor(2.5);
  const auto orders = sandbox.game.Requests<PackLianJinHouse::C2M_LIAN_JIN_HOUSE_ZHIZAO>();
  ASSERT_EQ(orders.size(), 2);
  EXPECT_EQ(orders[1]->num, 1) << "the tap's one more";
}

TEST_F(DaxueWindows, TheUpgradeShowsTheNextLevelAndSendsIt) {
  Give("iron", 10000);
  FreeTheTeam();
  TapInTown(kWindowDaxue);
  Tap("btn_upgrade");
  const auto panel = WaitForPanel<DaxueUpgradePanel>();
  EXPECT_EQ(TextOf("bg/title"), Lang::GetString("daxue_upgrade_title", 2, 3));
  EXPECT_THAT(TextOf("bg/title"), testing::HasSubstr(DB::BuildingsBaseMap[BUILDINGS_BASE_ID_DAXUE]->title));
  WaitUntil("the upgrade window", [&] { return panel->Visible(); });
  // The front drawing is the hero of the recipe that the next level brings, whose name is beneath it.
  const auto recipe = DB::BuildingsLianJinHouseList.Find(
      [](const auto& row) { return row->buildings_base_id == BUILDINGS_BASE_ID_DAXUE && row->buildings_level == 3; });
  const Ref<entity::EquipBase> charter = DB::EquipBaseDic[recipe->equip_id];
  EXPECT_EQ(TextOf("info/text_pz/Text"), charter->title);
  const std::string drawing = Format("draw_{0}", DB::HeroBaseMap[charter->function_value1]->res_id);
  WaitUntil(drawing, [&] {
    const Weak<RawImage> front = panel->FindChild<RawImage>("info/hero_info/hero_font");
    return front && front->texture() && front->texture()->name == drawing;
  });
  Tap("daxue_building_upgrade_panel/btn_upgrade");
  WaitForStatus(kWindowDaxue, BUILDINGS_POSITION_STATUS_LEVEL_UPING);
  EXPECT_EQ(sandbox.game.Requests<C2M_BUILDINGS_POSITION_UP_LEVEL>().size(), 1);
  EXPECT_FALSE(panel->IsShow());
}

}  // namespace
}  // namespace dravik
