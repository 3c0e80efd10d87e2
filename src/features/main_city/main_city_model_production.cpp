#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace BuildingsDefs;

namespace {

/// Every producer counts its output per hour by this factor, whatever its step.
constexpr float kStepsPerHour = 360;

/// A boost counts until its end, which an absent one has passed.
bool IsRunning(const Optional<int32_t>& end_time) { return TimeUtils::GetServerTimeSec() < end_time.value_or(0); }

}  // namespace

void MainCityModel::UpdateNextBuildPostion() {
  NextBuildPostionID = 0;
  for (const auto& [position_id, detail] : BuildingDict) {
    // Unlike the buildings and their overlays, which show nothing for a position that the table lacks, this walk ends
    // the reply, logged: the table holds a row for every position that the server lists.
    if (DB::BuildingsPositionMap[position_id]->sort_id == 3) continue;
    if (detail->status == BUILDINGS_POSITION_STATUS_HAS_OPEN) {
      NextBuildPostionID = position_id;
      return;
    }
  }
}

void MainCityModel::UpdateEachHourResource() {
  SilverEachHour = IronEachHour = SilverEachHour_Add = IronEachHour_Add = 0;
  const auto count_producer = [](const Detail& detail, int& each_hour, int& each_hour_add) {
    const auto& res = detail->data_res;
    if (!res || !res->cd_info || !res->cd_info->unit) return;
    each_hour += RoundToInt(*res->cd_info->unit * kStepsPerHour);
    if (res->add_value && IsRunning(res->end_time)) each_hour_add += RoundToInt(*res->add_value * kStepsPerHour);
  };
  for (const auto& [position_id, detail] : BuildingDict) {
    if (!detail->buildings_base_id) continue;
    switch (*detail->buildings_base_id) {
      case BUILDINGS_BASE_ID_MARKET: count_producer(detail, SilverEachHour, SilverEachHour_Add); break;
      case BUILDINGS_BASE_ID_MINE_FIELD: count_producer(detail, IronEachHour, IronEachHour_Add); break;
      case BUILDINGS_BASE_ID_BUSINESS_BAY: {
        const auto& tower = detail->data_watch_tower;
        if (!tower) break;
        SilverEachHour += RoundToInt(MainCityControl::GetTowerChanliang(tower));
        if (tower->add_value && IsRunning(tower->end_time)) {
          SilverEachHour_Add += *tower->add_value;
          SilverEachHour += *tower->add_value;
        }
        break;
      }
      default: break;
    }
  }
  EventResourceSpeedUpdate.Invoke();
}

Ref<entity::BuildingsUpgrade> MainCityModel::GetBuildingUpgradeInfo(int building_base_id, int level) {
  if (!_upgrade_info) {
    _upgrade_info.emplace();
    for (const Ref<entity::BuildingsUpgrade>& row : DB::BuildingsUpgradeList) {
      (*_upgrade_info)[row->buildings_base_id][row->level] = row;
    }
  }
  const auto kind = _upgrade_info->find(building_base_id);
  if (kind == _upgrade_info->end()) return nullptr;
  const auto row = kind->second.find(level);
  return row == kind->second.end() ? nullptr : row->second;
}

}  // namespace dravik
