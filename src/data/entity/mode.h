#pragma once

#include "base/base.h"

/// The game-mode hub, the competitive modes and their settings.
namespace dravik::entity {

/// An entry of the game-mode hub.
struct WanfaMain : Record {
  RECORD(WanfaMain);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(std::string, desc);
  MEMBER(std::string, reward_desc);
  MEMBER(int32_t, order_by);
  MEMBER(int32_t, func_id);
  MEMBER(bool, need_hide);
  MEMBER(int32_t, tollgate_id);
};

/// A tip of the game-mode hub.
struct WanfaMainTips : Record {
  RECORD(WanfaMainTips);
  MEMBER(int32_t, id);
  MEMBER(std::string, des);
  MEMBER(int32_t, show_tollgate);
  MEMBER(int32_t, hide_tollgate);
};

/// Which resource shortages a game mode warns about.
struct WanfaShowResTips : Record {
  RECORD(WanfaShowResTips);
  MEMBER(int32_t, id);
  MEMBER(int32_t, wanfa_sort_id);  ///< `WanFaDefs::WANFA_SORT_ID_*`
  MEMBER(int32_t, tips_silver);
  MEMBER(int32_t, tips_iron);
  MEMBER(int32_t, tips_course);
  MEMBER(int32_t, tips_fruit);
};

/// An arena rank.
struct ArenaLevel : Record {
  RECORD(ArenaLevel);
  MEMBER(int32_t, id);
  MEMBER(int32_t, min);
  MEMBER(int32_t, max);
  MEMBER(int32_t, index);
  MEMBER(std::string, title);
  MEMBER(int32_t, robot_rate);
  MEMBER(ValueTable, offsets);
  MEMBER(ValueList, day_rewards);
  MEMBER(ValueList, first_rewards);
  MEMBER(int32_t, refresh_silver);
};

/// A reward of the championship.
struct ChampionShipReward : Record {
  RECORD(ChampionShipReward);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, reward_type);
  MEMBER(int32_t, num_sort_id);
  MEMBER(int32_t, left_range);
  MEMBER(int32_t, right_range);
  MEMBER(int32_t, evaluate);
  MEMBER(int32_t, ranking);
  MEMBER(std::string, reward_pic_id);
  MEMBER(ValueList, rewards);
  MEMBER(int32_t, quality);
};

/// A reward of the world boss.
struct WorldBossReward : Record {
  RECORD(WorldBossReward);
  MEMBER(int32_t, id);
  MEMBER(int32_t, star);
  MEMBER(int32_t, type);
  MEMBER(ValueList, rewards);
  MEMBER(int32_t, evaluate);  ///< `WorldBossDefs::EVALUATE_*`
  MEMBER(int32_t, harm);
  MEMBER(ValueList, ranks);
  MEMBER(std::string, desc);
  MEMBER(int32_t, color_sort_id);
};

/// A floor of the tower.
struct BabelBase : Record {
  RECORD(BabelBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, base_level);
  MEMBER(int32_t, sort_id);
  MEMBER(ValueTable, restore_params);
  MEMBER(ValueList, first_rewards);
  MEMBER(ValueList, rewards);
  MEMBER(ValueList, reset_rewards);
  MEMBER(int32_t, tollgate_id);
  MEMBER(int32_t, color_sort_id);
  MEMBER(std::string, name);
  MEMBER(int32_t, layer);
  MEMBER(int32_t, index);
};

/// A named setting of the game: one value, a list or a table under an id.
struct OneInfoBase : Record {
  RECORD(OneInfoBase);
  MEMBER(int32_t, id);  ///< `OneInfoDefs::ID_*`
  MEMBER(std::string, title);
  MEMBER(std::string, desc);
  MEMBER(int32_t, value);
  MEMBER(ValueList, values);
  MEMBER(ValueTable, hashvalues);
};

}  // namespace dravik::entity
