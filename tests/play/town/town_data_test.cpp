#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/arena/arena_notice_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "sandbox/server/town/town.h"
#include "tests/play/town/town_play.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackBuildings;

constexpr int kMarket = 12;
constexpr int kVault = 13;
constexpr int kDataMine = 14;
constexpr int kDataEmptyPlot = 16;
constexpr int kMineCharter = 21030023;
constexpr int kHourglass = 21040001;
constexpr int kSilverBellows = 21010117;
constexpr int kWatchTower = 8;
constexpr int32_t kFirstIslandsBoss = 101050;

using TownData = TownPlay;

TEST_F(TownData, AFreshTownSpeedsUpBuildsCollectsAndMoves) {
  EnterTown();
  EXPECT_EQ(town().McityLevel, 3);
  EXPECT_EQ(town().BuildingTeamTotal, 1);
  EXPECT_EQ(town().BuildingTeamFree, 0);
  EXPECT_EQ(town().NextBuildPostionID, kDataEmptyPlot);
  EXPECT_EQ(town().SilverEachHour, 900 + 100);  // The level-2 market and the watch tower.
  EXPECT_FALSE(town().GetBuildingDetail(18)) << "the first stage's lot waits for the stage";
  const Ref<BuildingsCdInfo> upgrade = At(kDataMine)->cd_info;
  ASSERT_TRUE(upgrade);
  EXPECT_NEAR(*upgrade->end_time - TimeUtils::GetServerTimeSec(), 1800, 5);

  // Gold finishes the mine's upgrade, at a gold a minute before the free last ten, and frees the team.
  const int gold = Role().gold;
  town().SpeedUpBuilding(kDataMine, 23, upgrade->cd_id, 0, 0, true);
  WaitForStatus(kDataMine, 3);
  EXPECT_EQ(*At(kDataMine)->buildings_level, 2);
  EXPECT_EQ(town().BuildingTeamFree, 1);
  EXPECT_NEAR(gold - Role().gold, 20, 1);

  // A mine on the empty plot takes its charter and the team.
  town().Build(kDataEmptyPlot, 23, false);
  WaitForStatus(kDataEmptyPlot, 2);
  EXPECT_EQ(town().BuildingTeamFree, 0);
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(kMineCharter), 0);
  EXPECT_EQ(town().NextBuildPostionID, 0);

  // Hourglasses shorten it; once the last ten minutes are reached it is done.
  town().SpeedUpBuilding(kDataEmptyPlot, 23, At(kDataEmptyPlot)->cd_info->cd_id, kHourglass, 5, false);
  WaitForStatus(kDataEmptyPlot, 3);
  EXPECT_EQ(*At(kDataEmptyPlot)->buildings_level, 1);
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(kHourglass), 0);

  // The market's silver comes in steps of 10 s, and the collection starts it over.
  RunFor(21);
  const int silver = Role().silver;
  const int held = MainCityControl::GetCurrentNumByCdInfo(At(kMarket)->data_res->cd_info);
  EXPECT_GE(held, 5);
  town().FetchResource(kMarket, 21, At(kMarket)->data_res->cd_info->cd_id);
  WaitUntil("the silver", [&] { return Role().silver > silver; });
  EXPECT_NEAR(Role().silver - silver, held, 3);
  EXPECT_LE(MainCityControl::GetCurrentNumByCdInfo(At(kMarket)->data_res->cd_info), 3);

  // A bellows doubles the market's silver for an hour.
  town().SpeedUpRes(kMarket, 21, kSilverBellows, 1, false);
  WaitUntil("the boost", [] { return town().SilverEachHour_Add > 0; });
  EXPECT_EQ(town().SilverEachHour_Add, 900);
  EXPECT_NEAR(*At(kMarket)->data_res->end_time - TimeUtils::GetServerTimeSec(), 3600, 5);

  // An upgrade takes its silver, and gold for the iron that the player lacks.
  const int gold_before = Role().gold;
  const int silver_before = Role().silver;
  town().UpGradeBuilding(kVault, 22, true, 1);
  WaitForStatus(kVault, 4);
  EXPECT_EQ(gold_before - Role().gold, 1);
  EXPECT_EQ(silver_before - Role().silver, 2000);
  EXPECT_EQ(town().BuildingTeamFree, 0);

  // The cleared stage opens its lots; a move trades two positions.
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::UnlockLots(session, 111010); });
  WaitUntil("the cleared lots", [] { return town().GetBuildingDetail(18) != nullptr; });
  town().OpenEmptyArea(111010);
  WaitForStatus(18, 1);
  EXPECT_EQ(*At(19)->status, 1);
  town().ChangePostion(kMarket, 18);
  WaitUntil("the move", [] { return At(18)->buildings_base_id == 21; });
  EXPECT_EQ(*At(kMarket)->status, 1);
}

TEST_F(TownData, AClearedStageUnlocksItsLotsToBeOpened) {
  EnterTown();
  EXPECT_FALSE(town().GetBuildingDetail(20));
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::UnlockLots(session, 111050); });
  WaitUntil("the lot", [] { return town().GetBuildingDetail(20) != nullptr; });
  EXPECT_EQ(*At(20)->status, 0);
  town().OpenEmptyArea(111050);
  WaitForStatus(20, 1);
  EXPECT_EQ(town().NextBuildPostionID, kDataEmptyPlot);
}

// A newcomer's watch tower waits for the first island's boss; opened, it stands at its first level, and the arena's
// notice tells of the base.
TEST_F(TownData, ANewcomersWatchTowerOpensPastTheFirstIslandsBoss) {
  sandbox.newcomer = true;
  EnterTown();
  EXPECT_FALSE(town().GetBuildingDetail(kWatchTower));
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::UnlockLots(session, kFirstIslandsBoss); });
  WaitUntil("the locked tower", [] { return town().GetBuildingDetail(kWatchTower) != nullptr; });
  EXPECT_EQ(*At(kWatchTower)->status, 0);
  EXPECT_FALSE(UIManager::FindPanel<ArenaNoticePanel>());
  town().OpenEmptyArea(kFirstIslandsBoss);
  WaitForStatus(kWatchTower, 3);
  EXPECT_EQ(*At(kWatchTower)->buildings_base_id, kWatchTower);
  EXPECT_EQ(*At(kWatchTower)->buildings_level, 1);
  EXPECT_TRUE(At(kWatchTower)->data_watch_tower);
  WaitUntil("the arena's notice", [] { return UIManager::FindPanel<ArenaNoticePanel>() != nullptr; });
}

TEST_F(TownData, TheWatchTowerPaysSilverAndIron) {
  EnterTown();
  RunFor(100);
  const int silver = Role().silver;
  town().FectchTower(8);
  WaitUntil("the tower's silver", [&] { return Role().silver > silver; });
  EXPECT_GT(Role().iron, 0);
  EXPECT_EQ(MainCityControl::GetCurrentNumInTower(At(8)->data_watch_tower), 0);
}

}  // namespace
}  // namespace dravik
