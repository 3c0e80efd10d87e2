#pragma once

#include <map>

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class MainCityControl;
namespace entity {
struct BuildingsUpgrade;
}
namespace PackBuildings {
struct BuildingsPositionDetail;
struct M2C_BUILDINGS_POSITION_AWARD;
struct M2C_BUILDINGS_POSITION_BULILD;
struct M2C_BUILDINGS_POSITION_CD_SPEED_UP;
struct M2C_BUILDINGS_POSITION_MAIN;
struct M2C_BUILDINGS_POSITION_MOVE;
struct M2C_BUILDINGS_POSITION_OPEN;
struct M2C_BUILDINGS_POSITION_UPDATE;
struct M2C_BUILDINGS_POSITION_UP_LEVEL;
struct M2C_BUILDINGS_USE_EXTRA_ADD_ITEM;
}  // namespace PackBuildings
namespace PackWatchTower {
struct M2C_WATCH_TOWER_GET_REWARD;
}

/// The server's picture of the home town: every position, the city level, the building teams and the hourly
/// production. It sends the town's requests and applies their replies and pushes.
class MainCityModel : public Model {
 public:
  using Detail = Ref<PackBuildings::BuildingsPositionDetail>;

  void OnAppInit() override;
  void OnRestart() override;

  // Requests; none waits for its answer.
  void OpenEmptyArea(int tollgate_id);
  void Build(int postion_id, int building_base_id, bool use_gold);
  /// Sends nothing when gold is asked for and the character holds less than `gold_num`.
  void UpGradeBuilding(int postion_id, int building_base_id, bool use_gold, int gold_num);
  void ChangePostion(int from, int to);
  void SpeedUpBuilding(int postion_id, int building_base_id, int cd_id, int equip_id, int equip_num, bool use_gold);
  void SpeedUpRes(int postion_id, int building_base_id, int equip_id, int equip_num, bool use_gold);
  void FetchResource(int postion_id, int building_base_id, int cd_id);
  void FectchTower(int build_base_id);
  /// At most once in two server seconds for a position until the server has answered for it.
  void RefreshPostion(int postion_id);

  /// Null for a position that the server does not list.
  Detail GetBuildingDetail(int building_pos_id) const;
  /// Null for a kind or level that the table lacks.
  Ref<entity::BuildingsUpgrade> GetBuildingUpgradeInfo(int building_base_id, int level);
  void UpdateNextBuildPostion();
  /// Fires `EventResourceSpeedUpdate`, also when nothing was counted.
  void UpdateEachHourResource();

  Weak<MainCityControl> control;
  int McityLevel = 1;  ///< The main building's level.
  MyEvent<> EventBuildingTeamUpdate;
  MyEvent<> EventPostionOpen;
  MyEvent<> EventVitFetch;
  MyEvent<Detail> EventBuildingInfoUpdate;
  MyEvent<> EventResourceSpeedUpdate;
  MyEvent<> EventSecondTeamUpdate;
  MyEvent<> EventGetSecondTeam;
  int BuildingTeamTotal = 0;
  int BuildingTeamFree = 0;
  int SilverEachHour = 0;
  int IronEachHour = 0;
  int SilverEachHour_Add = 0;  ///< The part of `SilverEachHour` that running boosts give.
  int IronEachHour_Add = 0;
  int SecondTeamExpire = 0;     ///< Server seconds; 0 when the server sent none.
  int SecondTeamTotalTime = 0;  ///< Seconds that the last update carrying them added to the second team.
  int NextBuildPostionID = 0;   ///< The empty plot to suggest, 0 for none.
  /// By position id, walked in ascending id.
  std::map<int, Detail> BuildingDict;

 private:
  void RegiterLiaowangProtocal();
  void SysPostion(int postion_id);
  void UpdateBuildingData(const Detail& detail);
  void ON_M2C_BUILDINGS_POSITION_MAIN(Ref<PackBuildings::M2C_BUILDINGS_POSITION_MAIN> msg);
  void ON_M2C_BUILDINGS_POSITION_UPDATE(Ref<PackBuildings::M2C_BUILDINGS_POSITION_UPDATE> msg);
  void ON_M2C_BUILDINGS_POSITION_OPEN(Ref<PackBuildings::M2C_BUILDINGS_POSITION_OPEN> msg);
  void ON_M2C_BUILDINGS_POSITION_BULILD(Ref<PackBuildings::M2C_BUILDINGS_POSITION_BULILD> msg);
  void ON_M2C_BUILDINGS_POSITION_UP_LEVEL(Ref<PackBuildings::M2C_BUILDINGS_POSITION_UP_LEVEL> msg);
  void ON_M2C_BUILDINGS_POSITION_MOVE(Ref<PackBuildings::M2C_BUILDINGS_POSITION_MOVE> msg);
  void ON_M2C_BUILDINGS_POSITION_CD_SPEED_UP(Ref<PackBuildings::M2C_BUILDINGS_POSITION_CD_SPEED_UP> msg);
  void ON_M2C_BUILDINGS_POSITION_AWARD(Ref<PackBuildings::M2C_BUILDINGS_POSITION_AWARD> msg);
  void ON_M2C_BUILDINGS_USE_EXTRA_ADD_ITEM(Ref<PackBuildings::M2C_BUILDINGS_USE_EXTRA_ADD_ITEM> msg);
  void ON_M2C_WATCH_TOWER_GET_REWARD(Ref<PackWatchTower::M2C_WATCH_TOWER_GET_REWARD> msg);

  /// By kind, then level; made on first use.
  Optional<std::map<int, std::map<int, Ref<entity::BuildingsUpgrade>>>> _upgrade_info;
  /// The server second after which a position may be asked for again.
  std::map<int, int64_t> _build_refreshing;
};

}  // namespace dravik
