#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/town/buildings.h"
#include "net/opcodes/town/watch_tower.h"

namespace dravik::PackGetHero {
struct GetOneHero;
}

/// The watch tower, whose silver and iron accrue by the hour.
namespace dravik::PackWatchTower {

struct WatchTower : IPBData {
  RECORD(WatchTower);
  FIELD(1, Required<int32_t>, building_base_id);
  FIELD(2, Required<int32_t>, reward_hour_nums);  ///< Silver.
  FIELD(3, Required<int32_t>, reward_max);
  FIELD(4, Required<int32_t>, reward2_hour_nums);  ///< Iron.
  FIELD(5, Required<int32_t>, reward2_max);
  FIELD(6, Required<int32_t>, last_collect_time);  ///< Accrual counts from here.
  FIELD(7, Required<int32_t>, cd_time);            ///< Collecting is closed before it.
  FIELD(8, Required<int32_t>, statics_num);        ///< Silver stored at `last_collect_time`.
  FIELD(9, Required<int32_t>, statics_num2);       ///< Iron stored at `last_collect_time`.
  /// Each raises both hourly yields by `WatchTowerDefs::REWARD_EXTRA_PERC` percent.
  FIELD(10, Required<int32_t>, passed_num);
  FIELD(11, Optional<int32_t>, add_value);  ///< Extra silver per hour while a boost lasts.
  FIELD(12, Optional<int32_t>, end_time);
};

/// Never sent.
struct C2M_WATCH_TOWER_GET_INFO : IPBData {
  MESSAGE(C2M_WATCH_TOWER_GET_INFO);
  FIELD(1, Required<int32_t>, building_base_id);
};

/// Nothing handles it.
struct M2C_WATCH_TOWER_GET_INFO : IPBData {
  MESSAGE(M2C_WATCH_TOWER_GET_INFO);
  FIELD(1, Required<Ref<WatchTower>>, mytower);
};

struct C2M_WATCH_TOWER_GET_REWARD : IPBData {
  MESSAGE(C2M_WATCH_TOWER_GET_REWARD);
  FIELD(1, Required<int32_t>, building_base_id);
};

/// The amounts added, and those held after it.
struct M2C_WATCH_TOWER_GET_REWARD : IPBData {
  MESSAGE(M2C_WATCH_TOWER_GET_REWARD);
  FIELD(1, Required<int32_t>, building_base_id);
  FIELD(2, Optional<int32_t>, add_iron);
  FIELD(3, Optional<int32_t>, now_iron);
  FIELD(4, Optional<int32_t>, add_silver);
  FIELD(5, Optional<int32_t>, now_silver);
};

}  // namespace dravik::PackWatchTower

/// The positions of the home town and their buildings. Times are server seconds.
namespace dravik::PackBuildings {

/// A timer of a position: a build or an upgrade, a production, research or crafting, a training.
struct BuildingsCdInfo : IPBData {
  RECORD(BuildingsCdInfo);
  FIELD(1, Required<int32_t>, cd_id);  ///< Sent back to collect or speed up.
  FIELD(2, Optional<int32_t>, begin_time);
  FIELD(3, Optional<int32_t>, end_time);  ///< Production accrues only up to it.
  FIELD(4, Optional<int32_t>, updated);   ///< The last settlement; accrual counts from here, else from `begin_time`.
  FIELD(5, Optional<int32_t>, cd);        ///< Seconds per production step.
  FIELD(6, Optional<float>, unit);        ///< Produced per step.
  FIELD(7, Optional<int32_t>, max_value);
  FIELD(8, Optional<int32_t>, collected);  ///< Accrued at `updated`.
  FIELD(9, Optional<int32_t>, has_get_num);
};

/// The work of an alchemy house or a daxue.
struct BuildingsLianJinHouse : IPBData {
  RECORD(BuildingsLianJinHouse);
  FIELD(1, Required<int32_t>, status);  ///< `LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_*`
  FIELD(2, Optional<int32_t>, equip_id);
  FIELD(3, Ref<BuildingsCdInfo>, cd_info);
};

/// The production of a market, a mine field or the statue.
struct BuildingsMadeRes : IPBData {
  RECORD(BuildingsMadeRes);
  FIELD(1, Ref<BuildingsCdInfo>, cd_info);
  FIELD(2, Optional<float>, add_value);   ///< Extra per step while a boost lasts.
  FIELD(3, Optional<int32_t>, end_time);  ///< Of the boost.
};

struct BuildingsCollege : IPBData {
  RECORD(BuildingsCollege);
  FIELD(1, Ref<BuildingsCdInfo>, cd_info);  ///< Of the training in progress.
};

/// The state of one town position, as the server has it.
struct BuildingsPositionDetail : IPBData {
  RECORD(BuildingsPositionDetail);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Optional<int32_t>, status);  ///< `BuildingsDefs::BUILDINGS_POSITION_STATUS_*`, or -1 for the town's own.
  FIELD(3, Optional<int32_t>, buildings_base_id);
  FIELD(4, Optional<int32_t>, buildings_level);
  FIELD(5, Ref<BuildingsCdInfo>, cd_info);  ///< Of the build or the upgrade.
  FIELD(6, Ref<BuildingsLianJinHouse>, data_lianjin);
  FIELD(7, Ref<BuildingsMadeRes>, data_res);
  FIELD(8, Ref<PackWatchTower::WatchTower>, data_watch_tower);
  FIELD(9, Ref<BuildingsCollege>, data_college);
};

/// Every listed position, and the building teams.
struct M2C_BUILDINGS_POSITION_MAIN : IPBData {
  MESSAGE(M2C_BUILDINGS_POSITION_MAIN);
  FIELD(1, Repeated<BuildingsPositionDetail>, data);
  FIELD(2, Required<int32_t>, team_num_total);
  FIELD(3, Required<int32_t>, team_num_free);
  FIELD(4, Optional<int32_t>, team_expire);  ///< Of the second team.
};

/// Opens the lots that a cleared stage unlocks.
struct C2M_BUILDINGS_POSITION_OPEN : IPBData {
  MESSAGE(C2M_BUILDINGS_POSITION_OPEN);
  FIELD(1, Required<int32_t>, tollgate_id);
};

struct M2C_BUILDINGS_POSITION_OPEN : IPBData {
  MESSAGE(M2C_BUILDINGS_POSITION_OPEN);
  FIELD(1, Repeated<int32_t>, position_id);
};

struct C2M_BUILDINGS_POSITION_BULILD : IPBData {
  MESSAGE(C2M_BUILDINGS_POSITION_BULILD);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Optional<bool>, use_gold);
};

struct M2C_BUILDINGS_POSITION_BULILD : IPBData {
  MESSAGE(M2C_BUILDINGS_POSITION_BULILD);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Optional<bool>, use_gold);
  FIELD(4, Required<int32_t>, add_value);  ///< The role's experience gained.
  FIELD(5, Required<int32_t>, now_value);  ///< The role's experience after it.
};

struct C2M_BUILDINGS_POSITION_UP_LEVEL : IPBData {
  MESSAGE(C2M_BUILDINGS_POSITION_UP_LEVEL);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Optional<bool>, use_gold);
};

struct M2C_BUILDINGS_POSITION_UP_LEVEL : IPBData {
  MESSAGE(M2C_BUILDINGS_POSITION_UP_LEVEL);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Optional<bool>, use_gold);
  FIELD(4, Required<int32_t>, add_value);
  FIELD(5, Required<int32_t>, now_value);
  FIELD(6, Optional<int32_t>, now_silver);  ///< Held after it.
  FIELD(7, Optional<int32_t>, now_iron);
  FIELD(8, Optional<int32_t>, add_silver);
  FIELD(9, Optional<int32_t>, add_iron);
};

struct C2M_BUILDINGS_POSITION_MOVE : IPBData {
  MESSAGE(C2M_BUILDINGS_POSITION_MOVE);
  FIELD(1, Required<int32_t>, from_position_id);
  FIELD(2, Required<int32_t>, to_position_id);
};

struct M2C_BUILDINGS_POSITION_MOVE : IPBData {
  MESSAGE(M2C_BUILDINGS_POSITION_MOVE);
  FIELD(1, Required<int32_t>, from_position_id);
  FIELD(2, Required<int32_t>, to_position_id);
};

/// The positions that changed, and the building teams when they did.
struct M2C_BUILDINGS_POSITION_UPDATE : IPBData {
  MESSAGE(M2C_BUILDINGS_POSITION_UPDATE);
  FIELD(1, Repeated<BuildingsPositionDetail>, data);
  FIELD(2, Optional<int32_t>, team_num_total);
  FIELD(3, Optional<int32_t>, team_num_free);
  FIELD(4, Optional<int32_t>, team_expire);
  FIELD(5, Optional<int32_t>, add_expire_time);  ///< Seconds just added to the second team.
};

/// Collects what a timer produced.
struct C2M_BUILDINGS_POSITION_AWARD : IPBData {
  MESSAGE(C2M_BUILDINGS_POSITION_AWARD);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, cd_id);
};

struct M2C_BUILDINGS_POSITION_AWARD : IPBData {
  MESSAGE(M2C_BUILDINGS_POSITION_AWARD);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, cd_id);
  FIELD(4, Optional<int32_t>, add_value);
  FIELD(5, Optional<int32_t>, now_value);  ///< Held after it.
  FIELD(6, Required<Ref<BuildingsPositionDetail>>, data);
  FIELD(7, Optional<int32_t>, params1);                ///< The alchemy house's count.
  FIELD(8, Optional<int32_t>, params2);                ///< The alchemy house's item.
  FIELD(9, Repeated<PackGetHero::GetOneHero>, heros);  ///< The daxue's.
};

/// Shortens a timer with items or with gold.
struct C2M_BUILDINGS_POSITION_CD_SPEED_UP : IPBData {
  MESSAGE(C2M_BUILDINGS_POSITION_CD_SPEED_UP);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, cd_id);
  FIELD(4, Required<int32_t>, equip_id);
  FIELD(5, Required<int32_t>, equip_num);
  FIELD(6, Optional<bool>, use_gold);
};

struct M2C_BUILDINGS_POSITION_CD_SPEED_UP : IPBData {
  MESSAGE(M2C_BUILDINGS_POSITION_CD_SPEED_UP);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, cd_id);
  FIELD(4, Required<int32_t>, equip_id);
  FIELD(5, Required<int32_t>, equip_num);
  FIELD(6, Optional<bool>, use_gold);
};

/// Asks for one position again; the answer is a `M2C_BUILDINGS_POSITION_UPDATE`.
struct C2M_BUILDINGS_POSITION_GET : IPBData {
  MESSAGE(C2M_BUILDINGS_POSITION_GET);
  FIELD(1, Required<int32_t>, position_id);
};

/// Buys a production boost.
struct C2M_BUILDINGS_USE_EXTRA_ADD_ITEM : IPBData {
  MESSAGE(C2M_BUILDINGS_USE_EXTRA_ADD_ITEM);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, item_id);
  FIELD(4, Required<int32_t>, item_count);
  FIELD(5, Required<uint8_t>, is_use_gold);  ///< 1 or 0.
};

struct M2C_BUILDINGS_USE_EXTRA_ADD_ITEM : IPBData {
  MESSAGE(M2C_BUILDINGS_USE_EXTRA_ADD_ITEM);
  FIELD(1, Required<int32_t>, buildings_base_id);
  FIELD(2, Required<int32_t>, add_time);  ///< Seconds.
};

/// Buys silver (1) or iron (2) for gold.
struct C2M_BUY_BUILDINGS_RESOURCES : IPBData {
  MESSAGE(C2M_BUY_BUILDINGS_RESOURCES);
  FIELD(1, Required<int32_t>, type);
  FIELD(2, Required<uint32_t>, buy_num);
  FIELD(3, Required<uint32_t>, total_price);
};

struct M2C_BUY_BUILDINGS_RESOURCES : IPBData {
  MESSAGE(M2C_BUY_BUILDINGS_RESOURCES);
};

}  // namespace dravik::PackBuildings

// The field tables of these records are built once, in main_city_messages.cpp.
// clang-format off
#define DRAVIK_MAIN_CITY_MESSAGES_RECORDS(R)                   \
  R(dravik::PackWatchTower::WatchTower)                        \
  R(dravik::PackWatchTower::C2M_WATCH_TOWER_GET_INFO)          \
  R(dravik::PackWatchTower::M2C_WATCH_TOWER_GET_INFO)          \
  R(dravik::PackWatchTower::C2M_WATCH_TOWER_GET_REWARD)        \
  R(dravik::PackWatchTower::M2C_WATCH_TOWER_GET_REWARD)        \
  R(dravik::PackBuildings::BuildingsCdInfo)                    \
  R(dravik::PackBuildings::BuildingsLianJinHouse)              \
  R(dravik::PackBuildings::BuildingsMadeRes)                   \
  R(dravik::PackBuildings::BuildingsCollege)                   \
  R(dravik::PackBuildings::BuildingsPositionDetail)            \
  R(dravik::PackBuildings::M2C_BUILDINGS_POSITION_MAIN)        \
  R(dravik::PackBuildings::C2M_BUILDINGS_POSITION_OPEN)        \
  R(dravik::PackBuildings::M2C_BUILDINGS_POSITION_OPEN)        \
  R(dravik::PackBuildings::C2M_BUILDINGS_POSITION_BULILD)      \
  R(dravik::PackBuildings::M2C_BUILDINGS_POSITION_BULILD)      \
  R(dravik::PackBuildings::C2M_BUILDINGS_POSITION_UP_LEVEL)    \
  R(dravik::PackBuildings::M2C_BUILDINGS_POSITION_UP_LEVEL)    \
  R(dravik::PackBuildings::C2M_BUILDINGS_POSITION_MOVE)        \
  R(dravik::PackBuildings::M2C_BUILDINGS_POSITION_MOVE)        \
  R(dravik::PackBuildings::M2C_BUILDINGS_POSITION_UPDATE)      \
  R(dravik::PackBuildings::C2M_BUILDINGS_POSITION_AWARD)       \
  R(dravik::PackBuildings::M2C_BUILDINGS_POSITION_AWARD)       \
  R(dravik::PackBuildings::C2M_BUILDINGS_POSITION_CD_SPEED_UP) \
  R(dravik::PackBuildings::M2C_BUILDINGS_POSITION_CD_SPEED_UP) \
  R(dravik::PackBuildings::C2M_BUILDINGS_POSITION_GET)         \
  R(dravik::PackBuildings::C2M_BUILDINGS_USE_EXTRA_ADD_ITEM)   \
  R(dravik::PackBuildings::M2C_BUILDINGS_USE_EXTRA_ADD_ITEM)   \
  R(dravik::PackBuildings::C2M_BUY_BUILDINGS_RESOURCES)        \
  R(dravik::PackBuildings::M2C_BUY_BUILDINGS_RESOURCES)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_MAIN_CITY_MESSAGES_RECORDS);
