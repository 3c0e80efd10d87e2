// The overlay over a town building: its bar, its bubble and its buttons, drawn from the building's record.

#include "core/module/base_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/building/city_building_head_info.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "net/opcodes/town/buildings.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/features/main_city/town_records.h"
#include "tests/play/town/town_play.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace town_records;

constexpr int kOwnPosition = 99;  ///< No position of the town's list: its building stands apart.
constexpr int kHillPlot = 18;     ///< A lot that the first stage opens.
constexpr int kFirstStage = 111010;

/// An overlay of a building that stands apart from the town's, shown on a node of the town's head panel.
class BuildingOverlay : public TownPlay {
 public:
  void EnterTownScene() {
    EnterTown();
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(21) != nullptr; });
    building = CityBuilding::CreateBuilding(kOwnPosition, nullptr);
    overlay = New<CityBuildingHeadInfo>(building);
  }
  void TearDown() override {
    if (overlay) overlay->Destroy();
    if (building) building->sceneObject()->DestroyNow();
    TownPlay::TearDown();
  }
  /// Drawn with that record, its routines stepped once.
  void Draw(const Detail& detail) {
    overlay->UpdateBuildingInfo(detail);
    if (!overlay->IsVisable()) overlay->Show();
    overlay->StepTasks();
  }
  Weak<SceneObject> Node(std::string_view name) const {
    return mygui_ext::FindChild(overlay->GetHeadObject(), name, false, false);
  }
  bool Shown(std::string_view name) const {
    const Weak<SceneObject> node = Node(name);
    return node && node->IsActiveSelf();
  }
  std::string SpriteOf(std::string_view name) const {
    const Weak<Image> image = Node(name)->GetComponent<Image>();
    return image && image->sprite() ? image->sprite()->name : "";
  }
  static int Now() { return static_cast<int>(TimeUtils::GetServerTimeSec()); }
  static Detail Built(int kind, int status, int level) {
    const Detail detail = Building(kOwnPosition, kind, level);
    detail->status = status;
    return detail;
  }
  static Ref<BuildingsCdInfo> Timer(int begin, int end) {
    return Make<BuildingsCdInfo>([&](auto& cd) {
      cd.cd_id = 1;
      cd.begin_time = begin;
      cd.end_time = end;
    });
  }
  /// A store that holds `held` of `most`, and gains nothing more.
  static Ref<BuildingsCdInfo> Store(int held, int most) {
    return Make<BuildingsCdInfo>([&](auto& cd) {
      cd.cd_id = 1;
      cd.collected = held;
      cd.max_value = most;
    });
  }

  Weak<CityBuilding> building;
  Ref<CityBuildingHeadInfo> overlay;
};

TEST_F(BuildingOverlay, ABuildsBarOffersTheFreeFinishInItsLastTenMinutesAndWorkNever) {
  EnterTownScene();
  const auto build = [&](int left) {
    const Detail detail = Built(22, 2, 1);
    detail->cd_info = Timer(Now() - 100, Now() + left);
    Draw(detail);
  };
  const auto times = [&] { return Node("times")->GetComponent<Text>()->text(); };
  const auto filled = [&] { return Node("progress/slider/slider")->GetComponent<ClipSlider>()->GetValue(); };
  build(700);
  EXPECT_TRUE(Shown("progress"));
  EXPECT_EQ(SpriteOf("icon/pic"), "icon_bd");
  EXPECT_EQ(times(), LangUtils::GetTimeStr(700));
  EXPECT_NEAR(filled(), 100.0F / 800, 0.01F);
  EXPECT_FALSE(Shown("btn_free"));
  build(600);
  EXPECT_TRUE(Shown("btn_free"));
  build(-1);
  EXPECT_EQ(filled(), 1);
  EXPECT_EQ(times(), "");
  EXPECT_FALSE(Shown("btn_free"));

  // Crafting in the alchemy house: its bar, the picture of what it makes, no free finish; the bubble once a unit is
  // ready.
  const int32_t scroll = DB::BuildingsLianJinHouseList[0]->equip_id;
  const auto crafting = [&](int ready) {
    const Detail house = Built(25, 3, 1);
    house->data_lianjin = Make<BuildingsLianJinHouse>([&](auto& work) {
      work.status = LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO;
      work.equip_id = scroll;
      work.cd_info = Store(ready, 5);
      work.cd_info->begin_time = Now() - 10;
      work.cd_info->end_time = Now() + 300;
    });
    Draw(house);
  };
  crafting(0);
  EXPECT_TRUE(Shown("progress"));
  EXPECT_EQ(SpriteOf("icon/pic"), "icon_medicine");
  EXPECT_FALSE(Shown("btn_free"));
  EXPECT_FALSE(Shown("collect"));
  const Weak<RawImage> picture = Node("raw_icon")->GetComponent<RawImage>();
  EXPECT_TRUE(picture->sceneObject()->IsActiveSelf());
  ASSERT_TRUE(picture->DynTexture());
  EXPECT_EQ(picture->DynTexture()->res_id(), AtlasNameUtils::GetEquipIcon(scroll));
  crafting(1);
  EXPECT_TRUE(Shown("collect"));
  EXPECT_EQ(SpriteOf("collect"), "bg_gain1");
}

TEST_F(BuildingOverlay, AMarketsBubbleShowsAboveATenthOfItsStoreAndFullAtTheWhole) {
  EnterTownScene();
  struct Case {
    int held;
    bool shown;
    std::string_view background;
  };
  for (const Case& test : {Case{9, false, ""}, Case{11, true, "bg_gain1"}, Case{100, true, "bg_gain2"}}) {
    const Detail market = Built(21, 3, 1);
    market->data_res = New<BuildingsMadeRes>();
    market->data_res->cd_info = Store(test.held, 100);
    Draw(market);
    EXPECT_EQ(Shown("collect"), test.shown) << test.held;
    if (test.shown) EXPECT_EQ(SpriteOf("collect"), test.background) << test.held;
    EXPECT_EQ(SpriteOf("collect/icon"), "icon-571");
  }
}

// A watch tower's bubble waits for its closing time to pass, whatever it holds.
TEST_F(BuildingOverlay, AWatchTowersBubbleWaitsForItsTime) {
  EnterTownScene();
  struct Case {
    int held, closed_for;
    bool shown;
    std::string_view background;
  };
  for (const Case& test : {Case{60, 100, false, ""}, Case{60, -1, true, "bg_gain1"}, Case{500, -1, true, "bg_gain2"},
                           Case{50, -1, false, ""}}) {
    const Detail tower = Built(8, 3, 1);
    tower->data_watch_tower = Tower(100, 0);
    tower->data_watch_tower->statics_num = test.held;
    tower->data_watch_tower->last_collect_time = Now();
    tower->data_watch_tower->cd_time = Now() + test.closed_for;
    Draw(tower);
    EXPECT_EQ(Shown("collect"), test.shown) << test.held << " closed for " << test.closed_for;
    if (test.shown) EXPECT_EQ(SpriteOf("collect"), test.background) << test.held;
  }
}

// The suggested plot hints at its building items once the campaign has passed its first island; another plot does not.
// Its bubble opens the plot's list of buildings.
TEST_F(BuildingOverlay, TheSuggestedPlotHintsAtItsBuildingItemsAfterTheFirstIsland) {
  EnterTownScene();
  constexpr int kSuggested = 16;
  ASSERT_EQ(town().NextBuildPostionID, kSuggested);
  ASSERT_GT(PluginMM::package->model->GetEquipNumberByID(21030023), 0) << "a mine's charter";
  auto& progress = *PluginMM::tollgate->model->tollgote_info;
  struct Case {
    int position;
    int32_t passed;
    bool hinted;
  };
  for (const Case& test : {Case{kSuggested, 101061, true}, Case{kSuggested, 101060, false}, Case{13, 101061, false}}) {
    progress.pass_tollgate_id = test.passed;
    Draw(Plot(test.position, 1));
    EXPECT_EQ(Shown("collect"), test.hinted) << test.position << " after " << test.passed;
    if (test.hinted) EXPECT_EQ(SpriteOf("collect/icon"), "icon-building_tips");
  }
  overlay->OnClickCollectButton();
  WaitForPanel<CityBuildingListPanel>()->Hide();

  // A kind that the bubble has no use for says so.
  const ExpectedErrors errors;
  Draw(Built(22, 3, 1));
  overlay->OnClickCollectButton();
  EXPECT_TRUE(errors.Has("未处理的建筑类型，base_id 22"));
}

TEST_F(BuildingOverlay, ASelectedBuildingsButtonsFollowItsKindStatusAndLevel) {
  EnterTownScene();
  overlay->SetSelected(true);
  struct Case {
    int kind, status, level, work;
    std::initializer_list<std::string_view> shown, hidden;
  };
  const Case cases[] = {
      // At its last level a college moves and upgrades no further; a level below, it upgrades and stays.
      {26, 3, 3, -1, {"btn_func", "btn_move"}, {"btn_upgrade", "btn_speedup", "btn_addres"}},
      {26, 3, 2, -1, {"btn_func", "btn_upgrade"}, {"btn_move", "btn_speedup"}},
      {22, 3, 2, -1, {"btn_upgrade"}, {"btn_func", "btn_move", "btn_speedup"}},
      {21, 3, 2, -1, {"btn_func", "btn_addres", "btn_upgrade"}, {"btn_move", "btn_speedup"}},
      // An upgrade is sped up, and an alchemy house under upgrade has no work to open.
      {22, 4, 2, -1, {"btn_speedup"}, {"btn_upgrade", "btn_move", "btn_func"}},
      {25, 4, 2, -1, {"btn_speedup"}, {"btn_upgrade", "btn_move", "btn_func"}},
      {25,
       3,
       2,
       LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO,
       {"btn_func", "btn_speedup"},
       {"btn_upgrade", "btn_move"}},
      // A statue at its last level cannot move.
      {7, 3, 3, -1, {}, {"btn_move", "btn_upgrade", "btn_speedup"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Format("kind {0} status {1} level {2}", test.kind, test.status, test.level));
    const Detail detail = Built(test.kind, test.status, test.level);
    if (test.status == 4) detail->cd_info = Timer(Now() - 10, Now() + 1000);
    if (test.work >= 0) {
      detail->data_lianjin = Make<BuildingsLianJinHouse>([&](auto& work) {
        work.status = test.work;
        work.cd_info = Timer(Now() - 10, Now() + 1000);
      });
    }
    Draw(detail);
    EXPECT_TRUE(Shown("buttons"));
    for (const std::string_view name : test.shown) EXPECT_TRUE(Shown(name)) << name;
    for (const std::string_view name : test.hidden) EXPECT_FALSE(Shown(name)) << name;
  }
  // The mailbox has no buttons.
  Draw(Built(2, 3, 1));
  EXPECT_FALSE(Shown("buttons"));
}

TEST_F(BuildingOverlay, TheLevelUpMarkAsksForMoreSilverThanTheCostAndALevelBelowTheTowns) {
  EnterTownScene();
  ASSERT_EQ(town().McityLevel, 3);
  // A vault of level 2 costs 2000 silver and 200 iron.
  struct Case {
    int kind, level, silver, iron;
    bool marked;
  };
  const Case cases[] = {
      {22, 2, 2001, 200, true},  {22, 2, 2000, 200, false},  {22, 2, 2001, 199, false},
      {22, 3, 9999, 999, false}, {1, 2, 99999, 9999, false},
  };
  for (const Case& test : cases) {
    Role().silver = test.silver;
    Role().iron = test.iron;
    Draw(Built(test.kind, 3, test.level));
    EXPECT_EQ(Shown("can_levelup"), test.marked)
        << test.kind << " at " << test.level << " with " << test.silver << " and " << test.iron;
  }
}

/// A lot's lock explains which stage opens it while the server does not know the lot, and asks for it once it can.
TEST_F(BuildingOverlay, ALotsLockNamesItsStageOrOpensIt) {
  EnterTownScene();
  sandbox.game.RecordRequests();
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[kFirstStage];
  overlay->UpdateBuildingInfo(Plot(kHillPlot, -1));
  overlay->TapLock();
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_open_tips", stage->title));
  overlay->UpdateBuildingInfo(Plot(kHillPlot, 0));
  overlay->TapLock();
  WaitUntil("the request", [&] { return !sandbox.game.Requests(C2S::C2M_BUILDINGS_POSITION_OPEN).empty(); });
  const auto opens = sandbox.game.Requests<C2M_BUILDINGS_POSITION_OPEN>();
  ASSERT_EQ(opens.size(), 1);
  EXPECT_EQ(opens[0]->tollgate_id, kFirstStage);
}

/// A stage that the tables lack names no stage in the lot's tip, from its lock or from a selection, and is logged.
TEST_F(BuildingOverlay, ALotsTipWithoutItsStagesRowIsLogged) {
  EnterTownScene();
  constexpr int kNoStage = 999999;
  ASSERT_FALSE(DB::TollgateBaseMap.HasKey(kNoStage));
  const Ref<entity::BuildingsPosition> kept = DB::BuildingsPositionMap[kHillPlot];
  const auto row = New<entity::BuildingsPosition>(*kept);
  row->tollgate_id = kNoStage;
  DB::BuildingsPositionMap.Set(kHillPlot, row);
  for (const bool from_lock : {true, false}) {
    BaseMM::notice->ShowTip("-");
    const ExpectedErrors errors;
    if (from_lock) {
      overlay->UpdateBuildingInfo(Plot(kHillPlot, -1));
      overlay->TapLock();
    } else {
      PluginMM::mainCity->SelectBuilding(kHillPlot, false);
    }
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_open_tips", ""));
    EXPECT_TRUE(errors.Has(Format("Key not exist, key:{0}", kNoStage)));
  }
  DB::BuildingsPositionMap.Set(kHillPlot, kept);
}

// The next plot's hint bobs; the head drawn after it stands where it stood before the bob.
TEST_F(BuildingOverlay, TheHintsBobEndsWhereItBegan) {
  EnterTownScene();
  PluginMM::tollgate->model->tollgote_info->pass_tollgate_id = 101061;
  Draw(Plot(town().NextBuildPostionID, 1));
  const Weak<SceneObject> bobbing = Node("head/node");
  const Weak<ClipPlayer> bob = bobbing->GetComponent<ClipPlayer>();
  ASSERT_TRUE(bob);
  EXPECT_TRUE(bob->IsPlaying("icon_node_updown"));
  RunFor(0.8);
  ASSERT_GT(bobbing->rectTransform()->AnchoredPosition().y, 5) << "the bob lifts the bubble";
  Draw(Built(22, 3, 1));
  EXPECT_FALSE(bob->IsPlaying());
  RunFor(0.2);
  EXPECT_NEAR(bobbing->rectTransform()->AnchoredPosition().y, 0, 0.01F);
}

/// A place of the town that can open shows its lock with its effect. A node given back goes to the next overlay, named
/// after its building, with its buttons pointing at that one.
TEST_F(BuildingOverlay, AReleasedNodeServesTheNextOverlay) {
  constexpr int kWatchTower = 8;  ///< A place of the town, not a lot, which shows its lock while it can open.
  EnterTownScene();
  const auto locks = [] {
    int count = 0;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      count += effect->res_id == 404079 && !effect->IsExpire();
    }
    return count;
  };
  const int before = locks();
  Draw(Plot(kWatchTower, 0));
  EXPECT_TRUE(Shown("head/lock"));
  EXPECT_EQ(locks(), before + 1);
  const Weak<SceneObject> node = overlay->GetHeadObject();
  overlay->Hide();
  EXPECT_EQ(node->name, "node_cache");
  const auto next = New<CityBuildingHeadInfo>(building);
  next->UpdateBuildingInfo(Built(21, 3, 1));
  next->Show();
  EXPECT_EQ(next->GetHeadObject(), node);
  EXPECT_EQ(node->name, Format("node_pos{0}_base21", kOwnPosition));
  EXPECT_EQ(mygui_ext::GetData(mygui_ext::FindChild(node, "btn_upgrade", false, false)).As<CityBuildingHeadInfo>(),
            next);
  next->Destroy();
}

}  // namespace
}  // namespace dravik
