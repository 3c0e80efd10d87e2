#pragma once

#include "base/base.h"

/// Campaign stages, their map and their rewards.
namespace dravik::entity {

/// A stage.
struct TollgateBase : Record {
  RECORD(TollgateBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, pre_tollgate_id);
  MEMBER(int32_t, vit);  ///< The stamina it costs.
  MEMBER(int32_t, chapter_id);
  MEMBER(int32_t, parent_sort_id);  ///< `TollgateDefs::PARENT_SORT_ID_*`
  MEMBER(int32_t, sort_id);         ///< `TollgateDefs::SORT_ID_*`
  MEMBER(int32_t, difficulty);
  MEMBER(int32_t, scene_id);
  MEMBER(ValueList, reward_equips_list);
  MEMBER(ValueList, first_reward_equips_list);
  MEMBER(ValueList, drop_packs);
  MEMBER(int32_t, order_by);
  MEMBER(std::string, intro);
  MEMBER(int32_t, building_base_id);
  MEMBER(float, posx);
  MEMBER(float, posy);
  MEMBER(ValueList, drop_buffers);
  MEMBER(ValueList, scene_envs);
  MEMBER(int32_t, fight_capacity);
  MEMBER(ValueList, zhuzhan_robot_hero_ids);
  MEMBER(Array<std::string>, res_id);
  MEMBER(std::string, bg_res_id);
  MEMBER(int32_t, rune_id);
  MEMBER(int32_t, boss_warning);
  MEMBER(int32_t, suggest_fc);
  MEMBER(int32_t, suggest_aplus_level);
  MEMBER(int32_t, achieve_id);  ///< A `TollgateAchieve` id.
  MEMBER(ValueList, achieve_rewards);
  MEMBER(int32_t, task_id);
  MEMBER(ValueList, other_color_tollgates);
  MEMBER(int32_t, show_type);
  MEMBER(int32_t, show_rate);
  MEMBER(int32_t, relive_ads);
  MEMBER(int32_t, function_value1);
  MEMBER(int32_t, is_show_failtip);
  MEMBER(int32_t, tollgate_color);
};

/// A wave of a stage.
struct TollgateWaveBase : Record {
  RECORD(TollgateWaveBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, tollgate_id);
  MEMBER(int32_t, wave);
  MEMBER(int32_t, pass_sort_id);
  MEMBER(std::string, intro);
};

/// A monster of a wave.
struct TollgateWaveMonster : Record {
  RECORD(TollgateWaveMonster);
  MEMBER(int32_t, id);
  MEMBER(int32_t, wave_id);
  MEMBER(int32_t, monster_id);
  MEMBER(int32_t, column);
  MEMBER(int32_t, scene_wait_round);
  MEMBER(int32_t, body_size);
  MEMBER(int32_t, parent_id);
};

/// A map of the stage map.
struct TollgateMapBase : Record {
  RECORD(TollgateMapBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, pre_map_id);
  MEMBER(int32_t, res_id);
  MEMBER(std::string, intro);
};

/// A chapter of a map.
struct TollgateChapterBase : Record {
  RECORD(TollgateChapterBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, map_id);
  MEMBER(std::string, title);
  MEMBER(int32_t, order_by);
  MEMBER(float, posx);
  MEMBER(float, posy);
  MEMBER(int32_t, level);
};

/// Where a chapter of a difficulty sits on the big stage map.
struct MapChapterPos : Record {
  RECORD(MapChapterPos);
  MEMBER(int32_t, chapter_id);
  MEMBER(int32_t, difficulty);
  MEMBER(float, posx);
  MEMBER(float, posy);
  MEMBER(int32_t, order_by);
};

/// The achievement of a stage.
struct TollgateAchieve : Record {
  RECORD(TollgateAchieve);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, sort_id);  ///< `AchieveDefs::TOLLGATE_ACHIEVE_SORT_ID_*`
  MEMBER(int32_t, param1);
  MEMBER(int32_t, param2);
  MEMBER(int32_t, param3);
  MEMBER(ValueList, rewards);
};

/// A drop pack: items with counts and chances.
struct DropPackBase : Record {
  RECORD(DropPackBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(std::string, title);
  MEMBER(int32_t, pack_proba);
  MEMBER(ValueList, equip_ids);
  MEMBER(ValueList, equip_nums);
  MEMBER(ValueList, equip_probas);
};

/// A milestone of the campaign road.
struct RiskWay : Record {
  RECORD(RiskWay);
  MEMBER(int32_t, id);
  MEMBER(int32_t, tollgate_id);
  MEMBER(int32_t, has_reward);
  MEMBER(ValueTable, rewards);
  MEMBER(std::string, title);
  MEMBER(std::string, left_pic);
  MEMBER(std::string, left_desc);
  MEMBER(std::string, right_desc);
  MEMBER(int32_t, bg_hero_id);
  MEMBER(int32_t, group_id);
  MEMBER(std::string, hero_desc);
  MEMBER(int32_t, hero_effect);
};

/// A reward that becomes available after a wait.
struct TimeReward : Record {
  RECORD(TimeReward);
  MEMBER(int32_t, id);
  MEMBER(int32_t, cd_seconds);
  MEMBER(ValueTable, rewards);
};

}  // namespace dravik::entity
