#pragma once

#include <map>

#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "features/bag/package_messages.h"
#include "features/main_city/main_city_messages.h"
#include "util/time/time_utils.h"

/// Town records as the server would send them, for tests.
namespace dravik::town_records {

using Detail = Ref<PackBuildings::BuildingsPositionDetail>;

inline Detail Plot(int position, int status) {
  const auto detail = New<PackBuildings::BuildingsPositionDetail>();
  detail->position_id = position;
  detail->status = status;
  return detail;
}

/// Built and idle.
inline Detail Building(int position, int kind, int level) {
  const Detail detail = Plot(position, 3);
  detail->buildings_base_id = kind;
  detail->buildings_level = level;
  return detail;
}

/// A workshop's countdown: its id, the seconds a unit takes, the seconds left and the units it holds at most.
struct Job {
  int cd_id;
  int step;
  int left;
  int most;
};

/// The alchemy house or the university in state `work` on `product`, 25 s into `job`; idle without a product at 0.
inline Detail AtWork(const Detail& building, int work, int32_t product, const Job& job) {
  building->data_lianjin = Make<PackBuildings::BuildingsLianJinHouse>([&](auto& w) {
    w.status = work;
    if (product != 0) w.equip_id = product;
  });
  if (work == 0) return building;
  const int now = TimeUtils::GetServerTimeSec();
  building->data_lianjin->cd_info = Make<PackBuildings::BuildingsCdInfo>([&](auto& cd) {
    cd.cd_id = job.cd_id;
    cd.begin_time = cd.updated = now - 25;
    cd.end_time = now + job.left;
    cd.cd = job.step;
    cd.unit = 1;
    cd.max_value = job.most;
    cd.collected = cd.has_get_num = 0;
  });
  return building;
}

/// The recipe that makes the item.
inline Ref<entity::BuildingsLianJinHouse> Recipe(int32_t equip_id) {
  return DB::BuildingsLianJinHouseList.Find([&](const auto& row) { return row->equip_id == equip_id; });
}

/// Steps of 10 s since the epoch, nothing collected yet.
inline Ref<PackBuildings::BuildingsMadeRes> Production(float unit) {
  const auto res = New<PackBuildings::BuildingsMadeRes>();
  res->cd_info = New<PackBuildings::BuildingsCdInfo>();
  res->cd_info->cd_id = 1;
  res->cd_info->cd = 10;
  res->cd_info->unit = unit;
  return res;
}

inline Ref<PackWatchTower::WatchTower> Tower(int silver_per_hour, int passed) {
  const auto tower = New<PackWatchTower::WatchTower>();
  tower->building_base_id = 8;
  tower->reward_hour_nums = silver_per_hour;
  tower->reward2_hour_nums = silver_per_hour / 2;
  tower->reward_max = tower->reward2_max = 500;
  tower->last_collect_time = tower->cd_time = 0;
  tower->statics_num = tower->statics_num2 = 0;
  tower->passed_num = passed;
  return tower;
}

inline Ref<PackBuildings::M2C_BUILDINGS_POSITION_MAIN> Main(const Array<Detail>& details, int total, int free) {
  const auto push = New<PackBuildings::M2C_BUILDINGS_POSITION_MAIN>();
  for (const Detail& detail : details) push->data.Ensure().push_back(detail);
  push->team_num_total = total;
  push->team_num_free = free;
  return push;
}

inline Ref<PackBuildings::M2C_BUILDINGS_POSITION_UPDATE> Update(const Array<Detail>& details) {
  const auto push = New<PackBuildings::M2C_BUILDINGS_POSITION_UPDATE>();
  for (const Detail& detail : details) push->data.Ensure().push_back(detail);
  return push;
}

inline Array<int> Keys(const std::map<int, Detail>& map) {
  Array<int> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

/// A bag that holds only these items, each a stack in a slot of its own.
inline Ref<PackChItemPackage::M2C_CHITEM_PACKAGE_GET> Bag(const Array<std::pair<int, int>>& items) {
  const auto bag = New<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>();
  bag->size_show = 100;
  int16_t slot = 0;
  for (const auto& [equip_id, count] : items) {
    const auto item = New<PackChItemPackage::ItemPackage>();
    item->order_by = ++slot;
    item->equip_id = equip_id;
    item->ch_equip_id = 0;
    item->stack_num = count;
    bag->items.Ensure().push_back(item);
  }
  return bag;
}

/// The server's clock now reads that second.
inline int SetServerNow(int second) {
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), int64_t{second} * 1000, 0);
  TimeUtils::UpdateFrame();
  return second;
}

}  // namespace dravik::town_records
