#pragma once

#include "base/base.h"

/// The home town, its college and its expeditions.
namespace dravik::entity {

/// A kind of building.
struct BuildingsBase : Record {
  RECORD(BuildingsBase);
  MEMBER(int32_t, id);  ///< `BuildingsDefs::BUILDINGS_BASE_ID_*`
  MEMBER(std::string, title);
  MEMBER(int32_t, can_up_level);
  MEMBER(int32_t, can_move);
  MEMBER(int32_t, show_title);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, need_cd);
  MEMBER(int32_t, cost_silver);
  MEMBER(int32_t, cost_iron);
  MEMBER(std::string, desc);
  MEMBER(int32_t, upgrade_order);
};

/// A plot of the main city.
struct BuildingsPosition : Record {
  RECORD(BuildingsPosition);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, buildings_base_id);
  MEMBER(int32_t, open_type);  ///< `BuildingsDefs::BUILDINGS_POSITION_OPEN_TYPE_*`
  MEMBER(int32_t, tollgate_id);
  MEMBER(int32_t, init_buildings_base_id);
  MEMBER(int32_t, is_open);
  MEMBER(std::string, desc);
};

/// A level of a building.
struct BuildingsUpgrade : Record {
  RECORD(BuildingsUpgrade);
  MEMBER(int32_t, id);
  MEMBER(int32_t, buildings_base_id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, up_to_next_cd);
  MEMBER(int32_t, cost_silver);
  MEMBER(int32_t, cost_iron);
  MEMBER(int32_t, res_id);
  MEMBER(float, height);
  MEMBER(int32_t, max_vit);
  MEMBER(int32_t, rong_liang);
  MEMBER(float, chan_liang);
  MEMBER(int32_t, money_type);
  MEMBER(int32_t, add_master_exp);
  MEMBER(std::string, desc);
  MEMBER(ValueList, res_id_list);
  MEMBER(int32_t, new_res_id);
  MEMBER(int32_t, course_volume);
  MEMBER(ValueList, max_equip_level);

  /// The highest level that equipment of the quality (from 1) can reach at this building level.
  int getMaxlevel(int quality) const { return max_equip_level[quality - 1].To<int>(); }
};

/// Research and crafting of the alchemy house.
struct BuildingsLianJinHouse : Record {
  RECORD(BuildingsLianJinHouse);
  MEMBER(int32_t, id);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, buildings_base_id);
  MEMBER(int32_t, buildings_level);
  MEMBER(int32_t, yanjiu_cost_silver);
  MEMBER(int32_t, yanjiu_cost_iron);
  MEMBER(int32_t, yanjiu_need_cd);
  MEMBER(int32_t, zhizao_cost_silver);
  MEMBER(int32_t, zhizao_cost_iron);
  MEMBER(ValueList, zhizao_cost_equips);
  MEMBER(int32_t, zhizao_need_cd);
  MEMBER(std::string, desc);
  MEMBER(int32_t, order_by);
};

/// The temple's income by level.
struct BigTempleUpgrade : Record {
  RECORD(BigTempleUpgrade);
  MEMBER(int32_t, id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, add_sliver);
  MEMBER(int32_t, add_iron);
};

/// The watch tower's rewards by level.
struct WatchTower : Record {
  RECORD(WatchTower);
  MEMBER(int32_t, id);
  MEMBER(int32_t, building_base_id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, reward_hour_nums);
  MEMBER(int32_t, reward_max);
  MEMBER(int32_t, reward2_hour_nums);
  MEMBER(int32_t, reward2_max);
  MEMBER(std::string, intro);
};

/// Hero training by college level.
struct CollegeCourse : Record {
  RECORD(CollegeCourse);
  MEMBER(int32_t, id);
  MEMBER(int32_t, college_level);
  MEMBER(int32_t, cost_item1_num);
  MEMBER(int32_t, cost_item2_num);
  MEMBER(int32_t, cost_item3_num);
  MEMBER(int32_t, college_exp1);
  MEMBER(int32_t, college_exp2);
  MEMBER(int32_t, college_exp3);
  MEMBER(int32_t, uphero_rate);

  // Both give 0 unless the fruit's type is 1, 2 or 3.
  int getExp(int fruit_type) const;
  int getCostItemNum(int fruit_type) const;
};

/// A tip that the college panel cycles through.
struct CollegeNoticeTips : Record {
  RECORD(CollegeNoticeTips);
  MEMBER(int32_t, id);
  MEMBER(std::string, pic);
  MEMBER(std::string, des);
};

/// An island of the expeditions.
struct IslandExploreBase : Record {
  RECORD(IslandExploreBase);
  MEMBER(int32_t, tollgate_id);
  MEMBER(int32_t, id);
  MEMBER(int32_t, island_id);
};

/// An expedition task of an island.
struct IslandExploreTask : Record {
  RECORD(IslandExploreTask);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, island_id);
  MEMBER(ValueList, param);
  MEMBER(int32_t, time);
  MEMBER(int32_t, weight);
  MEMBER(ValueList, perfect_award);
  MEMBER(ValueList, common_award);
  MEMBER(ValueList, show_award);
};

/// An expedition team slot.
struct IslandExploreTeam : Record {
  RECORD(IslandExploreTeam);
  MEMBER(int32_t, id);
  MEMBER(int32_t, type);
  MEMBER(int32_t, points);
  MEMBER(int32_t, cost);
};

}  // namespace dravik::entity
