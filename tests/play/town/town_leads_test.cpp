// Where the town's team slots and searches lead the player: the building they select, the plot the camera goes to, or
// the window and tip they open, over the sandbox's fresh town as the client's model holds it.

#include "core/module/base_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "data/entity/tollgate.h"
#include "features/alchemy/daxue/daxue_main_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/building_team_status.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "features/main_city/panels/yueka_tips_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/scene/transform.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "tests/features/main_city/town_records.h"
#include "tests/play/town/town_play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace town_records;
using Status = BuilddingTeamStatus::Status;

/// The fresh town: the hall at 3, the market and the vault at 2, the mine upgrading, the ore shed, the college and the
/// fixed buildings at 1, the alchemy house at 3 and the academy at 2; plot 16 empty.
class TownLeads : public TownPlay {
 public:
  static constexpr int kHall = 1;
  static constexpr int kStatue = 7;
  static constexpr int kMarket = 12;
  static constexpr int kVault = 13;
  static constexpr int kMine = 14;
  static constexpr int kOreShed = 15;
  static constexpr int kEmptyPlot = 16;
  static constexpr int kCollege = 17;
  static constexpr int kAlchemy = 11;
  static constexpr int kAcademy = 22;
  static constexpr int kMarketCharter = 21030021;
  /// Builds nothing.
  static constexpr int kOtherItem = 21010119;

  void SetUp() override {
    EnterTown();
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(kCollege) != nullptr; });
    RunFor(1.5);
  }
  static MainCityControl& control() { return *PluginMM::mainCity; }
  /// The client is told of a new record for the position, changed from the one it holds.
  template <class Edit>
  static void Change(int position, Edit edit) {
    const Detail detail = New<PackBuildings::BuildingsPositionDetail>(*At(position));
    edit(*detail);
    OpcodeMap::DispatchProbuf(ToInt(PackBuildings::M2C_BUILDINGS_POSITION_UPDATE::kOpcode), Update({detail}));
  }
  static void Replace(const Detail& detail) {
    OpcodeMap::DispatchProbuf(ToInt(PackBuildings::M2C_BUILDINGS_POSITION_UPDATE::kOpcode), Update({detail}));
  }
  static void HoldOnly(const Array<std::pair<int, int>>& items) {
    OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode), Bag(items));
  }
  /// The position selected after the call, 0 for none.
  template <class Call>
  static int Selected(Call call) {
    control().ClearLastSelect();
    call();
    Step();
    return control().GetCurrentSelectBuildingBaseID();
  }
  static Ref<PackBuildings::BuildingsCdInfo> Holding(int collected) {
    const auto timer = New<PackBuildings::BuildingsCdInfo>();
    timer->cd_id = 1;
    timer->collected = collected;
    return timer;
  }
  static Detail College(int position, int held) {
    const Detail college = Building(position, 26, 1);
    college->data_college = New<PackBuildings::BuildingsCollege>();
    college->data_college->cd_info = Holding(held);
    return college;
  }
  /// Idle (work 0) or researching the first recipe of its kind.
  static Detail WithWork(const Detail& detail, int work) {
    const int kind = *detail->buildings_base_id;
    const auto recipe =
        DB::BuildingsLianJinHouseList.Find([&](const auto& row) { return row->buildings_base_id == kind; });
    return AtWork(detail, work, work == 0 ? 0 : recipe->equip_id, {.cd_id = 9, .step = 20, .left = 75, .most = 5});
  }
};

// A kind that the tables lack ranks after every other among the lowest buildings, and is logged: the click still
// selects one.
TEST_F(TownLeads, AFreeTeamPassesOverAKindWithoutItsRow) {
  HoldOnly({{kOtherItem, 1}});
  const int kind = *At(kOreShed)->buildings_base_id;
  const Ref<entity::BuildingsBase> kept = DB::BuildingsBaseMap[kind];
  DB::BuildingsBaseMap.Set(kind, nullptr);
  const auto idle = New<BuilddingTeamStatus>();
  int selected = 0;
  {
    const ExpectedErrors errors;
    selected = Selected([&] { control().OnClickBuildingTeam(idle); });
    EXPECT_TRUE(errors.Has(Format("BuildingsBase has no row for the kind {0}", kind)));
  }
  DB::BuildingsBaseMap.Set(kind, kept);
  EXPECT_NE(selected, 0);
  EXPECT_NE(selected, kOreShed);
}

TEST_F(TownLeads, TheTeamSlotsLeadToTheirWorkTheMonthCardThePlotOrTheLowestBuildingBelowTheHall) {
  control().UpdateBuildingTeamStatus();
  const auto& slots = control().GetBuildingTeamStatus();
  ASSERT_EQ(slots[0]->status, Status::working);
  EXPECT_EQ(Selected([&] { control().OnClickBuildingTeam(slots[0]); }), kMine);

  // The second team is not granted: its slot offers the month card.
  ASSERT_EQ(slots[1]->status, Status::unopen);
  control().OnClickBuildingTeam(slots[1]);
  WaitForPanel<YuekaTipsPanel>()->Hide();
  Step(2);

  // A free team, with nothing in the bag to build on the empty plot: the lowest building that can still grow, by its
  // kind's upgrade order among equals (the ore shed, after the statue, the watch tower and the harbour in position).
  const auto idle = New<BuilddingTeamStatus>();
  HoldOnly({{kOtherItem, 1}});
  EXPECT_EQ(Selected([&] { control().OnClickBuildingTeam(idle); }), kOreShed);

  // With a market charter in the bag the camera goes to the empty plot, and nothing is selected.
  HoldOnly({{kMarketCharter, 1}});
  EXPECT_EQ(Selected([&] { control().OnClickBuildingTeam(idle); }), 0);
  RunFor(1.5);
  const Vector3 plot = control().GetCityBuilding(kEmptyPlot)->transform()->Position();
  ASSERT_TRUE(control().TargetPostion());
  EXPECT_NEAR(control().TargetPostion()->x, plot.x, 0.01F);
  EXPECT_NEAR(control().TargetPostion()->z, plot.z, 0.01F);

  // Every building that can grow has reached the hall's level (the hall itself is upgrading): the hall is selected,
  // not the market, first by upgrade order.
  HoldOnly({{kOtherItem, 1}});
  Change(kHall, [](auto& d) {
    d.status = 4;
    d.cd_info = Make<PackBuildings::BuildingsCdInfo>([](auto& cd) {
      cd.cd_id = 1;
      cd.begin_time = TimeUtils::GetServerTimeSec();
      cd.end_time = TimeUtils::GetServerTimeSec() + 3600;
    });
  });
  for (const int position : {kStatue, 8, 9, kMarket, kVault, kOreShed, kCollege, kAcademy}) {
    Change(position, [](auto& d) { d.buildings_level = 3; });
  }
  EXPECT_EQ(Selected([&] { control().OnClickBuildingTeam(idle); }), kHall);
}

TEST_F(TownLeads, TheSearchesTakeTheCollegeHoldingMostTheHighestIdleHouseAndTheAcademyByItsChoices) {
  // Two colleges holding as much: the lower position; the one holding more otherwise.
  Replace(College(kEmptyPlot, 4));
  Replace(College(kCollege, 4));
  EXPECT_EQ(Selected([] { control().SelectMaxCollege(); }), kEmptyPlot);
  EXPECT_EQ(control().GetMaxCollegeInfo()->position_id, kEmptyPlot);
  Replace(College(kCollege, 5));
  EXPECT_EQ(Selected([] { control().SelectMaxCollege(); }), kCollege);
  Replace(Plot(kEmptyPlot, 1));
  Replace(Building(kCollege, 21, 1));
  EXPECT_EQ(Selected([] { control().SelectMaxCollege(); }), 0);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_no_xueyuan"));

  // An alchemy house at level 0, as one still being built stands, is never taken; a busy one neither.
  const Detail rising = WithWork(Building(kEmptyPlot, 25, 0), 0);
  rising->status = 2;
  rising->cd_info = Make<PackBuildings::BuildingsCdInfo>([](auto& cd) {
    cd.cd_id = 1;
    cd.begin_time = TimeUtils::GetServerTimeSec();
    cd.end_time = TimeUtils::GetServerTimeSec() + 3600;
  });
  Replace(rising);
  Replace(WithWork(Building(kAlchemy, 25, 3), 0));
  EXPECT_EQ(Selected([] { control().SelectEmptyLianjin(); }), kAlchemy);
  Replace(WithWork(Building(kAlchemy, 25, 3), 1));
  EXPECT_EQ(Selected([] { control().SelectEmptyLianjin(); }), 0);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_no_lianj"));

  // Academies, at the levels that the upgrade table has: upgrading at 3 without a work record, built at 2 and busy,
  // built at 2 and idle, and the town's own at 1 and busy.
  const Detail upgrading = Building(kMarket, 27, 3);
  upgrading->status = 4;
  Replace(upgrading);
  Replace(WithWork(Building(kVault, 27, 2), 1));
  Replace(WithWork(Building(kOreShed, 27, 2), 0));
  Replace(WithWork(Building(kAcademy, 27, 1), 1));
  const auto opened = [] {
    const auto panel = WaitForPanel<DaxueMainPanel>();
    const int position = panel->alchemy_info->position_id;
    panel->Hide();
    Step(2);
    return position;
  };
  control().ShowIdleDaxuePanel();
  EXPECT_EQ(opened(), kOreShed);  // The only idle one that stands built.
  EXPECT_EQ(Selected([] { control().ShowIdleDaxueMinPanel(); }), kOreShed);
  // Without it: the highest built one opens, and the lowest idle one, upgrading for want of a work record, is selected.
  Replace(Building(kOreShed, 24, 1));
  control().ShowIdleDaxuePanel();
  EXPECT_EQ(opened(), kVault);
  EXPECT_EQ(Selected([] { control().ShowIdleDaxueMinPanel(); }), kMarket);
  // The highest academy, at 3 upgrading, is the one at the top; the one at 2 is not.
  EXPECT_TRUE(control().IsMaxLevelCollege(At(kMarket)));
  EXPECT_FALSE(control().IsMaxLevelCollege(At(kVault)));
  EXPECT_FALSE(control().IsMaxLevelCollege(At(kOreShed)));  // Not an academy.

  // The lowest ore shed; the first of two as low.
  Replace(Building(kEmptyPlot, 24, 1));
  EXPECT_EQ(Selected([] { control().SelectMinLevelIronHouse(); }), kOreShed);
  Replace(Building(kOreShed, 24, 2));
  EXPECT_EQ(Selected([] { control().SelectMinLevelIronHouse(); }), kEmptyPlot);
}

TEST_F(TownLeads, ABuildingsFunctionCollectsOrSaysWhyNot) {
  sandbox.game.RecordRequests();
  // The building's record, holding that much, or without its production.
  const auto holding = [](int position, Optional<int> collected) {
    const Detail detail = New<PackBuildings::BuildingsPositionDetail>(*At(position));
    const int32_t cd_id = At(position)->data_res->cd_info->cd_id;
    detail->data_res = nullptr;
    if (collected) {
      detail->data_res = New<PackBuildings::BuildingsMadeRes>();
      detail->data_res->cd_info = Make<PackBuildings::BuildingsCdInfo>([&](auto& cd) {
        cd.cd_id = cd_id;
        cd.collected = *collected;
      });
    }
    return detail;
  };
  // A statue holding nothing, or without its production, says so and collects nothing; one holding some collects.
  control().ShowFunctionPanel(kStatue, holding(kStatue, 0));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_no_vit"));
  BaseMM::notice->ShowTip("");
  control().ShowFunctionPanel(kStatue, holding(kStatue, std::nullopt));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_no_vit"));
  control().ShowFunctionPanel(kStatue, holding(kStatue, 3));
  // A market is collected whatever it holds: the server says what there is.
  control().ShowFunctionPanel(21, holding(kMarket, 0));
  {
    // A market without its production, and a kind without a function, only log.
    ExpectedErrors errors;
    control().ShowFunctionPanel(21, holding(kMarket, std::nullopt));
    control().ShowFunctionPanel(0, Building(kMarket, 0, 1));
    EXPECT_TRUE(errors.Has("服务器没有返回资源cd信息"));
    EXPECT_TRUE(errors.Has("的功能行为"));
  }
  RunFor(0.5);
  const auto sent = sandbox.game.Requests<PackBuildings::C2M_BUILDINGS_POSITION_AWARD>();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(*sent[0]->position_id, kStatue);
  EXPECT_EQ(*sent[0]->cd_id, At(kStatue)->data_res->cd_info->cd_id);
  EXPECT_EQ(*sent[1]->position_id, kMarket);
}

/// The overview's collect button takes the watch tower and each producer of its tab that holds something; on the
/// buildings' tab a row's go button leads to its building.
TEST_F(TownLeads, TheOverviewCollectsWhatItsTabHoldsAndItsGoLeadsToTheBuilding) {
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const auto market = sandbox::BuildingAt(session, kMarket);
    market->data_res->cd_info->collected = 800;
    sandbox::SendBuildings(session, {market});
  });
  WaitUntil("the market's store", [&] { return At(kMarket)->data_res->cd_info->collected == 800; });
  control().ShowBuildingTotalPanel();
  const auto overview = WaitForPanel<CityBuildingTotalPanel>();
  WaitUntil("the overview", [] { return control().IsTotalPanelVisable(); });
  RunFor(0.5);
  sandbox.game.RecordRequests();
  Tap("btn_collect_all");
  RunFor(0.5);
  const auto collected = sandbox.game.Requests<PackBuildings::C2M_BUILDINGS_POSITION_AWARD>();
  ASSERT_EQ(collected.size(), 1);
  EXPECT_EQ(*collected[0]->position_id, kMarket);
  const auto tower = sandbox.game.Requests<PackWatchTower::C2M_WATCH_TOWER_GET_REWARD>();
  ASSERT_EQ(tower.size(), 1);
  EXPECT_EQ(*tower[0]->building_base_id, 8);

  Tap(overview->FindChild("menulist")->transform()->Child(4)->sceneObject());
  WaitUntil("the buildings' tab", [&] { return overview->selected_index() == 4; });
  Step(2);
  const auto college = overview->building_list().Find(
      [](const auto& row) { return row->type == CityBuildingTotalPanel::BuildInfoType::exist && row->bbase_id == 26; });
  ASSERT_TRUE(college && college->go);
  control().ClearLastSelect();
  Tap(mygui_ext::FindChild(college->go, "buttons/btn_go"));
  WaitUntil("the overview put away", [] { return !control().IsTotalPanelVisable(); });
  EXPECT_EQ(control().GetCurrentSelectBuildingBaseID(), kCollege);
}

/// A road to a building first clears the windows over the main screen: the map and the windows of depth 3000 and up
/// go, the overview below them stays.
TEST_F(TownLeads, ClearingTheMainScreenTakesTheMapAndTheWindowsFromDepth3000) {
  control().ShowBuildingTotalPanel();
  const auto overview = WaitForPanel<CityBuildingTotalPanel>();
  WaitUntil("the overview", [&] { return overview->Visible(); });
  control().ShowTollgatePanel(true, 0, true, true);
  const auto offer = ShowNew<YuekaTipsPanel>();
  WaitUntil("the offer", [&] { return offer->Visible(); });
  ASSERT_TRUE(control().IsTollgatePanelVisable());
  control().HidePanelOverMainUI();
  RunFor(0.5);
  EXPECT_FALSE(control().IsTollgatePanelVisable());
  EXPECT_FALSE(offer->IsShow());
  EXPECT_TRUE(control().IsTotalPanelVisable());
}

/// Gold short of the speed-up's minutes: the tip says so and leads to the shop's gold, and nothing is sent.
TEST_F(TownLeads, TheSpeedUpsGoldShortOfItsMinutesSaysSoAndSendsNothing) {
  control().ShowSpeedupPanel(At(kMine), BuildingSpeedUpSort::build);
  const auto panel = WaitForPanel<CityBuildingSpeedupPanel>();
  WaitUntil("the speed-up window", [&] { return panel->Visible(); });
  const Weak<List> entries = panel->FindChild<List>("content");
  Tap(entries->GetItem(entries->ItemCount() - 1));  // The gold, last.
  ASSERT_GT(panel->num(), 0);
  Role().gold = panel->num() - 1;
  sandbox.game.RecordRequests();
  Tap("btn_speedup");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_jinbibuzu"));
  const auto ask = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the way to the gold", [&] { return ask->IsShow(); });
  EXPECT_EQ(ask->GetText("content"), Lang::GetString("charge_moshibuzu"));
  RunFor(0.3);
  EXPECT_TRUE(sandbox.game.Requests<PackBuildings::C2M_BUILDINGS_POSITION_CD_SPEED_UP>().empty());
}

/// A task's link to a stage opens the map on it, and its entry when the stage is open.
TEST_F(TownLeads, ATaskLinkOpensTheMapAtItsStageAndItsEntryOnlyWhenTheStageIsOpen) {
  const int32_t current = PluginMM::tollgate->model->curInfo.cur_tollgate_id;
  ASSERT_GT(current, 0);
  // An island above the role's level: only the tip, and the stage remembered before stays.
  constexpr int32_t kHighIsland = 113010;
  const Ref<entity::TollgateChapterBase> island = DB::TollgateChapterBaseList.Find(
      [&](const auto& row) { return row->id == DB::TollgateBaseMap[kHighIsland]->chapter_id; });
  ASSERT_GT(island->level, Role().level);
  control().nextopen_tollgate_id = 111050;
  control().ShowTollgateForTask(kHighIsland);
  EXPECT_EQ(BaseMM::notice->LastTip(),
            Lang::GetString("tollgate_level_short", island->level, DB::TollgateBaseMap[kHighIsland]->title));
  EXPECT_FALSE(control().IsTollgatePanelVisable());
  EXPECT_EQ(control().nextopen_tollgate_id, 111050);
  control().nextopen_tollgate_id = 0;

  // The current stage is open: the map comes up on it and its entry opens at once.
  control().ShowTollgateForTask(current);
  EXPECT_TRUE(control().IsTollgatePanelVisable());
  EXPECT_EQ(control().nextopen_tollgate_id, 0);
  const auto entry = WaitForPanel<TollgateEnterPanel>();
  EXPECT_EQ(entry->tollgate_id, current);
  entry->Hide();
  control().HideTollgatePanel(false);
  RunFor(0.5);

  // A stage beyond it: the map, and nothing to enter.
  const Ref<entity::TollgateBase> ahead = DB::TollgateBaseList.Find(
      [&](const auto& row) { return row->parent_sort_id == 1 && !PluginMM::tollgate->CheckTollgateOpen(row->id); });
  ASSERT_TRUE(ahead);
  control().ShowTollgateForTask(ahead->id);
  EXPECT_TRUE(control().IsTollgatePanelVisable());
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<TollgateEnterPanel>() && UIManager::FindPanel<TollgateEnterPanel>()->IsShow());
  EXPECT_EQ(control().nextopen_tollgate_id, 0);
}

}  // namespace
}  // namespace dravik
