#include "features/main_city/main_city_model.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "features/arena/arena_notice_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/town/buildings.h"
#include "resource/lang/lang.h"
#include "tests/features/main_city/town_records.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace town_records;

/// The client after start-up, with the town's tables; records reach the model as if from the server.
class TownModel : public Panels {
 public:
  /// Once the modules stand.
  void Listen() {
    PluginMM::character->model->Character = New<entity::Character>();
    for (auto* event : {&model().EventBuildingTeamUpdate, &model().EventGetSecondTeam, &model().EventSecondTeamUpdate,
                        &model().EventResourceSpeedUpdate}) {
      event->AddLisenter(Unowned([this, event] { heard.push_back(event); }));
    }
    model().EventBuildingInfoUpdate.AddLisenter(Unowned([this](Detail detail) { changed.push_back(detail); }));
  }

  template <class Record>
  static void Push(const Ref<Record>& record) {
    OpcodeMap::DispatchProbuf(ToInt(Record::kOpcode), record);
  }
  void Forget() {
    heard.clear();
    changed.clear();
  }

  MainCityModel& model() const { return *PluginMM::mainCity->model; }
  Array<MyEventBase*> heard;
  Array<Detail> changed;
};

TEST_F(TownModel, AFullListKeepsPositionsByIdAndNamesTheNextPlot) {
  Listen();
  // Position 12 is a plot, 16 an empty one; the town hall's level is the city's.
  Push(Main({Plot(16, 1), Building(12, 21, 2), Building(1, 1, 4)}, 1, 1));
  EXPECT_THAT(Keys(model().BuildingDict), testing::ElementsAre(1, 12, 16));
  EXPECT_EQ(model().McityLevel, 4);
  EXPECT_EQ(model().NextBuildPostionID, 16);
  EXPECT_TRUE(changed.empty());

  // A build on it moves the suggestion on, and tells the new one's overlay.
  Forget();
  Push(Update({Plot(16, 2), Plot(13, 1)}));
  EXPECT_EQ(model().NextBuildPostionID, 13);
  ASSERT_EQ(changed.size(), 3);
  EXPECT_EQ(*changed[2]->position_id, 13);

  // A suggestion that is still an empty plot stays, and no one is told again.
  Forget();
  Push(Update({Building(12, 21, 3)}));
  EXPECT_EQ(model().NextBuildPostionID, 13);
  EXPECT_EQ(changed.size(), 1);

  // A restart empties the map; the remembered plot is looked for anew rather than trusted.
  model().OnRestart();
  Push(Update({Building(14, 22, 1)}));
  EXPECT_EQ(model().NextBuildPostionID, 0);
}

TEST_F(TownModel, TeamCountsFireTheEventsTheyMean) {
  Listen();
  const auto expect = [this](Ref<M2C_BUILDINGS_POSITION_UPDATE> update, Array<MyEventBase*> events) {
    Forget();
    Push(update);
    EXPECT_EQ(heard, events);
  };
  Push(Main({}, 1, 0));
  const auto totals = [](int total) {
    const auto update = Update({});
    update->team_num_total = total;
    return update;
  };
  // The second team comes with its own event alone; any other change is an update of the teams.
  expect(totals(2), {&model().EventGetSecondTeam});
  expect(totals(3), {&model().EventBuildingTeamUpdate});
  const auto free = Update({});
  free->team_num_free = 1;
  expect(free, {&model().EventBuildingTeamUpdate});
  EXPECT_EQ(model().BuildingTeamFree, 1);

  const auto expiry = Update({});
  expiry->team_expire = 5000;
  expiry->add_expire_time = 0;
  expect(expiry, {&model().EventSecondTeamUpdate});
  EXPECT_EQ(model().SecondTeamExpire, 5000);
  EXPECT_EQ(model().SecondTeamTotalTime, 0);
}

TEST_F(TownModel, HourlyOutputRoundsHalvesToEvenAndCountsOnlyRunningBoosts) {
  Listen();
  const int now = SetServerNow(100'000);
  const auto market = [](int position, float unit) {
    const Detail detail = Building(position, 21, 1);
    detail->data_res = Production(unit);
    return detail;
  };
  const Detail boosted = market(12, 2.5F);
  boosted->data_res->add_value = 1.0F;
  boosted->data_res->end_time = now + 1;
  const Detail without_timer = Building(15, 23, 1);
  without_timer->data_res = New<BuildingsMadeRes>();
  without_timer->data_res->add_value = 5.0F;
  without_timer->data_res->end_time = now + 100;
  const Detail tower = Building(8, 8, 1);
  tower->data_watch_tower = Tower(100, 3);
  tower->data_watch_tower->add_value = 20;
  tower->data_watch_tower->end_time = now + 1;

  Push(Main({boosted, market(13, 0.0625F), market(14, 0.1875F), without_timer, tower}, 1, 1));
  EXPECT_EQ(model().SilverEachHour, 900 + 22 + 68 + 115 + 20);
  EXPECT_EQ(model().SilverEachHour_Add, 360 + 20);
  EXPECT_EQ(model().IronEachHour, 0);
  EXPECT_EQ(model().IronEachHour_Add, 0);

  SetServerNow(now + 1);
  model().UpdateEachHourResource();
  EXPECT_EQ(model().SilverEachHour, 900 + 22 + 68 + 115);
  EXPECT_EQ(model().SilverEachHour_Add, 0);
}

TEST_F(TownModel, ARefreshIsAskedAtMostOnceInTwoSecondsUntilAnswered) {
  Listen();
  sandbox.game.RecordRequests();
  Push(Main({Building(5, 4, 1)}, 1, 1));
  const auto asked_at = [&](int second) {
    SetServerNow(second);
    model().RefreshPostion(5);
    Step(3);
    return sandbox.game.Requests(C2S::C2M_BUILDINGS_POSITION_GET).size();
  };
  EXPECT_EQ(asked_at(100), 1);
  EXPECT_EQ(asked_at(100), 1);
  EXPECT_EQ(asked_at(101), 1);
  EXPECT_EQ(asked_at(102), 2);
  Push(Update({Building(5, 4, 1)}));
  EXPECT_EQ(asked_at(102), 3);
}

TEST_F(TownModel, RepliesAndRefusedRequestsTellThePlayerWhatTheyMean) {
  Listen();
  sandbox.game.RecordRequests();
  const Detail plot = Plot(16, 1);
  Push(Main({Building(12, 21, 2), plot}, 1, 1));
  const auto tip = [] { return BaseMM::notice->LastTip(); };

  // A paid upgrade without the gold for it says so and asks nothing; neither does a move onto its own position.
  PluginMM::character->model->Character->gold = 9;
  model().UpGradeBuilding(12, 21, true, 10);
  EXPECT_EQ(tip(), Lang::GetString("mcity_jinbibuzu"));
  model().ChangePostion(12, 12);
  Step(3);
  EXPECT_TRUE(sandbox.game.Requests(C2S::C2M_BUILDINGS_POSITION_UP_LEVEL).empty());
  EXPECT_TRUE(sandbox.game.Requests(C2S::C2M_BUILDINGS_POSITION_MOVE).empty());

  // A boost tells its length in whole hours; the second team tells the time that it was given, and only then.
  Push(Make<M2C_BUILDINGS_USE_EXTRA_ADD_ITEM>([](auto& r) {
    r.buildings_base_id = 21;
    r.add_time = 5400;
  }));
  EXPECT_EQ(tip(), Lang::GetString("mcity_jcsjyc", 1));
  const auto expiry = [](int added) {
    const auto update = Update({});
    update->team_expire = 9000;
    update->add_expire_time = added;
    return update;
  };
  Push(expiry(7200));
  EXPECT_EQ(tip(), Lang::GetString("mcity_jhjzd", LangUtils::GetTimeStr(7200)));
  BaseMM::notice->ShowTip("-");
  Push(expiry(0));
  EXPECT_EQ(tip(), "-");

  // A collection's record is kept under its own position, recounted and drawn; the college's only reaches its
  // building, which stands in no town here.
  const auto collected = [](int kind, const Detail& detail) {
    return Make<M2C_BUILDINGS_POSITION_AWARD>([&](auto& r) {
      r.position_id = 12;
      r.buildings_base_id = kind;
      r.cd_id = 1;
      r.data = detail;
    });
  };
  Forget();
  const Detail vault = Building(13, 22, 1);
  Push(collected(22, vault));
  EXPECT_EQ(model().BuildingDict.at(13), vault);
  EXPECT_EQ(changed, (Array<Detail>{vault}));
  EXPECT_EQ(heard, (Array<MyEventBase*>{&model().EventResourceSpeedUpdate}));
  Forget();
  const Detail college = Building(17, 26, 1);
  Push(collected(26, college));
  EXPECT_EQ(model().BuildingDict.at(17), college);
  EXPECT_TRUE(changed.empty());

  // A change of the bag redraws the plot that the town suggests, for its building items.
  PluginMM::package->model->OnRecvPackageUpdate.Invoke();
  EXPECT_EQ(changed, (Array<Detail>{plot}));

  // The statue's collection sets the energy and tells so.
  int fetched = 0;
  model().EventVitFetch.AddLisenter(Unowned([&] { ++fetched; }));
  const auto statue = collected(7, Building(7, 7, 1));
  statue->add_value = 2;
  statue->now_value = 42;
  Push(statue);
  EXPECT_EQ(PluginMM::character->model->Character->vit, 42);
  EXPECT_EQ(fetched, 1);

  // An upgrade's reply sets only the money that it added to.
  entity::Character& role = *PluginMM::character->model->Character;
  role.silver = 100;
  role.iron = 50;
  Push(Make<M2C_BUILDINGS_POSITION_UP_LEVEL>([](auto& r) {
    r.position_id = 12;
    r.buildings_base_id = 21;
    r.add_value = r.now_value = 0;
    r.now_silver = 500;
    r.add_silver = 0;
    r.now_iron = 80;
    r.add_iron = 30;
  }));
  EXPECT_EQ(role.silver, 100);
  EXPECT_EQ(role.iron, 80);

  // Lots opened are told; the arena's notice only with the watch tower's position among them.
  int opened = 0;
  model().EventPostionOpen.AddLisenter(Unowned([&] { ++opened; }));
  const auto open = [](std::initializer_list<int32_t> positions) {
    return Make<M2C_BUILDINGS_POSITION_OPEN>([&](auto& r) {
      for (const int32_t position : positions) r.position_id.Ensure().push_back(position);
    });
  };
  Push(open({3}));
  RunFor(2);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(UIManager::FindPanel<ArenaNoticePanel>());
  Push(open({3, 8}));
  WaitUntil("the arena's notice", [] { return UIManager::FindPanel<ArenaNoticePanel>() != nullptr; });
  EXPECT_EQ(opened, 2);
}

TEST_F(TownModel, TheNextPlotIsTheFirstEmptyOneThatTheTownShows) {
  Listen();
  for (const auto& [id, sort] : {std::pair{904, 2}, {905, 3}, {906, 2}}) {
    const auto row = New<entity::BuildingsPosition>();
    row->id = id;
    row->sort_id = sort;
    DB::BuildingsPositionMap.Set(id, row);
  }
  // Scenery is never suggested, however empty it stands.
  Push(Main({Plot(904, 3), Plot(905, 1), Plot(906, 1)}, 1, 1));
  EXPECT_EQ(model().NextBuildPostionID, 906);
  Push(Main({Plot(904, 3), Plot(905, 1), Plot(906, 2)}, 1, 1));
  EXPECT_EQ(model().NextBuildPostionID, 0);
}

TEST_F(TownModel, TheUpgradeTableKeepsTheLastRowOfAKindAndLevel) {
  Listen();
  const auto later = New<entity::BuildingsUpgrade>();
  later->buildings_base_id = 21;
  later->level = 1;
  later->up_to_next_cd = 12345;
  DB::BuildingsUpgradeList.push_back(later);
  EXPECT_EQ(model().GetBuildingUpgradeInfo(21, 1), later);
  EXPECT_EQ(model().GetBuildingUpgradeInfo(21, 2)->level, 2);
  EXPECT_FALSE(model().GetBuildingUpgradeInfo(99, 1));
  EXPECT_FALSE(model().GetBuildingUpgradeInfo(21, 99));
}

}  // namespace
}  // namespace dravik
