#pragma once

#include "base/records/record_tables.h"
#include "features/hero/hero_messages.h"
#include "net/codec/message.h"
#include "net/opcodes/heroes/help_hero.h"
#include "net/opcodes/modes/island.h"
#include "net/records/reward.h"

/// The guild's island expeditions: the islands and teams, the heroes lent and borrowed, their log and their board.
/// `hero_id` is a hero's row, `ch_hero_id` one of the player's heroes; times are server seconds. An `error_id` of 0 is
/// success, a positive one a row of the error table.
namespace dravik::PackIslandExplore {

/// One island, a chapter of the campaign.
struct IslandList : IPBData {
  RECORD(IslandList);
  FIELD(1, Required<int32_t>, island_id);
  FIELD(2, Required<int32_t>, unlock);   ///< 1: open to expeditions.
  FIELD(3, Required<int32_t>, team_id);  ///< The team on it, 0 for none.
  FIELD(4, Required<int32_t>, task_id);  ///< A row of `IslandExploreTask`.
};

/// One expedition team.
struct TeamList : IPBData {
  RECORD(TeamList);
  FIELD(1, Required<int32_t>, team_id);
  FIELD(2, Required<int32_t>, state);    ///< 0 locked, 1 idle, 2 exploring, 3 finished with a result to view.
  FIELD(3, Required<int32_t>, hero_id);  ///< The head that stands for the team; below 1 none.
  FIELD(4, Required<int32_t>, explore_expire_time);  ///< When an exploring team finishes.
  FIELD(5, Repeated<int32_t>, ch_hero_id_list);
};

struct C2M_GET_ISLAND_LIST_INFO : IPBData {
  MESSAGE(C2M_GET_ISLAND_LIST_INFO);
};

/// The player's whole expedition state.
struct M2C_GET_ISLAND_LIST_INFO : IPBData {
  MESSAGE(M2C_GET_ISLAND_LIST_INFO);
  FIELD(1, Repeated<IslandList>, island_list);
  FIELD(2, Repeated<TeamList>, team_list);
  FIELD(3, Required<int32_t>, explore_point);
};

struct C2M_UNLOCK_ISLAND_TEAM : IPBData {
  MESSAGE(C2M_UNLOCK_ISLAND_TEAM);
  FIELD(1, Required<int32_t>, team_id);
};

struct M2C_UNLOCK_ISLAND_TEAM : IPBData {
  MESSAGE(M2C_UNLOCK_ISLAND_TEAM);
  FIELD(1, Required<int32_t>, error_id);
  FIELD(2, Required<int32_t>, team_id);
};

/// One hero of a team: three of the player's own (`is_help` 0, no key), then perhaps a lent one (1, its owner's key).
struct TeamMember : IPBData {
  RECORD(TeamMember);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, is_help);
  FIELD(3, Optional<std::string>, unique_key);
  FIELD(4, Required<int32_t>, ch_hero_id);
};

/// Sends a team to an island.
struct C2M_SET_TEAM_ZHENGRONG : IPBData {
  MESSAGE(C2M_SET_TEAM_ZHENGRONG);
  FIELD(1, Required<int32_t>, island_id);
  FIELD(2, Required<int32_t>, team_id);
  FIELD(3, Repeated<TeamMember>, team_member);
};

struct M2C_SET_TEAM_ZHENGRONG : IPBData {
  MESSAGE(M2C_SET_TEAM_ZHENGRONG);
  FIELD(1, Required<int32_t>, error_id);
};

struct C2M_FINISH_ISLAND_EXPLORE : IPBData {
  MESSAGE(C2M_FINISH_ISLAND_EXPLORE);
  FIELD(1, Required<int32_t>, team_id);
};

/// A hero with its owner: a lent hero on offer, or a hero of a finished team.
struct HelpHeroDetail : IPBData {
  RECORD(HelpHeroDetail);
  FIELD(1, Required<Ref<PackHero::HeroDetail>>, datail_base);
  FIELD(2, Required<std::string>, name);  ///< The owner's nickname.
  FIELD(3, Required<std::string>, unique_key);
  FIELD(4, Required<int32_t>, is_help);
  FIELD(5, Optional<int32_t>, next_use_time);  ///< Busy until then; absent is free.
};

/// One reward item.
struct rewardEquip : IPBData {
  RECORD(rewardEquip);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, equip_num);
};

/// The result of a finished expedition.
struct M2C_FINISH_ISLAND_EXPLORE : IPBData {
  MESSAGE(M2C_FINISH_ISLAND_EXPLORE);
  FIELD(1, Required<int32_t>, island_id);
  FIELD(2, Required<int32_t>, team_id);
  FIELD(3, Required<int32_t>, award_type);          ///< 1 normal, 2 perfect.
  FIELD(4, Repeated<HelpHeroDetail>, hero_datail);  ///< At most four; a fourth is the lent hero.
  FIELD(5, Required<int32_t>, like);                ///< 1: the lent hero is liked already.
  FIELD(6, Required<int32_t>, perfect_percent);
  FIELD(7, Repeated<rewardEquip>, award_equip);
};

struct C2M_FINISH_ISLAND_EXPLORE_AWARD : IPBData {
  MESSAGE(C2M_FINISH_ISLAND_EXPLORE_AWARD);
  FIELD(1, Required<int32_t>, team_id);
};

struct M2C_FINISH_ISLAND_EXPLORE_AWARD : IPBData {
  MESSAGE(M2C_FINISH_ISLAND_EXPLORE_AWARD);
  FIELD(1, Required<int32_t>, error_id);
};

struct C2M_GIVE_A_LIKE : IPBData {
  MESSAGE(C2M_GIVE_A_LIKE);
  FIELD(1, Required<int32_t>, team_id);
};

struct M2C_GIVE_A_LIKE : IPBData {
  MESSAGE(M2C_GIVE_A_LIKE);
  FIELD(1, Required<int32_t>, error_id);
  FIELD(2, Required<int32_t>, team_id);
};

/// The heroes that the player lends.
struct C2M_GET_HELP_TEAM_INFO : IPBData {
  MESSAGE(C2M_GET_HELP_TEAM_INFO);
};

struct M2C_GET_HELP_TEAM_INFO : IPBData {
  MESSAGE(M2C_GET_HELP_TEAM_INFO);
  FIELD(1, Repeated<int32_t>, ch_hero_ids);
};

struct C2M_SET_HELP_TEAM_ZHENGRONG : IPBData {
  MESSAGE(C2M_SET_HELP_TEAM_ZHENGRONG);
  FIELD(1, Repeated<int32_t>, ch_hero_ids);
};

struct M2C_SET_HELP_TEAM_ZHENGRONG : IPBData {
  MESSAGE(M2C_SET_HELP_TEAM_ZHENGRONG);
  FIELD(1, Repeated<int32_t>, ch_hero_ids);
  FIELD(2, Required<int32_t>, error_id);
};

/// One of the player's lent heroes, with its uses, likes and rest.
struct HelpHeroInfo : IPBData {
  RECORD(HelpHeroInfo);
  FIELD(1, Required<int32_t>, ch_hero_id);
  FIELD(2, Required<int32_t>, help_nums);
  FIELD(3, Required<int32_t>, like_nums);
  FIELD(4, Required<int32_t>, next_use_time);
};

struct C2B_GET_MY_HELP_HEROS : IPBData {
  MESSAGE(C2B_GET_MY_HELP_HEROS);
};

struct B2C_GET_MY_HELP_HEROS : IPBData {
  MESSAGE(B2C_GET_MY_HELP_HEROS);
  FIELD(1, Repeated<HelpHeroInfo>, help_heros);
};

/// The heroes that others lend.
struct C2B_HELP_HERO_LIST : IPBData {
  MESSAGE(C2B_HELP_HERO_LIST);
};

struct B2C_HELP_HERO_LIST : IPBData {
  MESSAGE(B2C_HELP_HERO_LIST);
  FIELD(1, Repeated<HelpHeroDetail>, data);
};

/// One use of one of the player's lent heroes.
struct HelpLog : IPBData {
  RECORD(HelpLog);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<std::string>, help_name);  ///< Who used it.
  FIELD(3, Required<int32_t>, award);          ///< 0 until its reward is fetched, then 1.
  FIELD(4, Required<int32_t>, log_id);
  FIELD(5, Required<int32_t>, help_time);
};

struct C2B_GET_HELP_TEAM_LOG : IPBData {
  MESSAGE(C2B_GET_HELP_TEAM_LOG);
};

struct B2C_GET_HELP_TEAM_LOG : IPBData {
  MESSAGE(B2C_GET_HELP_TEAM_LOG);
  FIELD(1, Repeated<HelpLog>, help_log);
};

struct C2B_GET_HELP_LOG_AWARD : IPBData {
  MESSAGE(C2B_GET_HELP_LOG_AWARD);
};

struct B2C_GET_HELP_LOG_AWARD : IPBData {
  MESSAGE(B2C_GET_HELP_LOG_AWARD);
  FIELD(1, Repeated<PackReward::RewardEquipItem>, equips);
};

/// One row of the lent heroes' board.
struct HelpToplist : IPBData {
  RECORD(HelpToplist);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, rank);
  FIELD(3, Required<int32_t>, help_nums);
  FIELD(4, Required<int32_t>, like_nums);
  FIELD(5, Required<std::string>, nick);
  FIELD(6, Required<std::string>, gang);
  FIELD(7, Required<std::string>, unique_key);
  FIELD(8, Required<int32_t>, hero_level);
  FIELD(9, Required<int32_t>, ch_hero_id);
};

struct C2B_GET_HELP_TOPLIST : IPBData {
  MESSAGE(C2B_GET_HELP_TOPLIST);
};

struct B2C_GET_HELP_TOPLIST : IPBData {
  MESSAGE(B2C_GET_HELP_TOPLIST);
  FIELD(1, Repeated<HelpToplist>, help_top_list);
};

}  // namespace dravik::PackIslandExplore

// The field tables of these records are built once, in island_messages.cpp.
// clang-format off
#define DRAVIK_ISLAND_MESSAGES_RECORDS(R)                          \
  R(dravik::PackIslandExplore::IslandList)                         \
  R(dravik::PackIslandExplore::TeamList)                           \
  R(dravik::PackIslandExplore::C2M_GET_ISLAND_LIST_INFO)           \
  R(dravik::PackIslandExplore::M2C_GET_ISLAND_LIST_INFO)           \
  R(dravik::PackIslandExplore::C2M_UNLOCK_ISLAND_TEAM)             \
  R(dravik::PackIslandExplore::M2C_UNLOCK_ISLAND_TEAM)             \
  R(dravik::PackIslandExplore::TeamMember)                         \
  R(dravik::PackIslandExplore::C2M_SET_TEAM_ZHENGRONG)             \
  R(dravik::PackIslandExplore::M2C_SET_TEAM_ZHENGRONG)             \
  R(dravik::PackIslandExplore::C2M_FINISH_ISLAND_EXPLORE)          \
  R(dravik::PackIslandExplore::HelpHeroDetail)                     \
  R(dravik::PackIslandExplore::rewardEquip)                        \
  R(dravik::PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE)          \
  R(dravik::PackIslandExplore::C2M_FINISH_ISLAND_EXPLORE_AWARD)    \
  R(dravik::PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE_AWARD)    \
  R(dravik::PackIslandExplore::C2M_GIVE_A_LIKE)                    \
  R(dravik::PackIslandExplore::M2C_GIVE_A_LIKE)                    \
  R(dravik::PackIslandExplore::C2M_GET_HELP_TEAM_INFO)             \
  R(dravik::PackIslandExplore::M2C_GET_HELP_TEAM_INFO)             \
  R(dravik::PackIslandExplore::C2M_SET_HELP_TEAM_ZHENGRONG)        \
  R(dravik::PackIslandExplore::M2C_SET_HELP_TEAM_ZHENGRONG)        \
  R(dravik::PackIslandExplore::HelpHeroInfo)                       \
  R(dravik::PackIslandExplore::C2B_GET_MY_HELP_HEROS)              \
  R(dravik::PackIslandExplore::B2C_GET_MY_HELP_HEROS)              \
  R(dravik::PackIslandExplore::C2B_HELP_HERO_LIST)                 \
  R(dravik::PackIslandExplore::B2C_HELP_HERO_LIST)                 \
  R(dravik::PackIslandExplore::HelpLog)                            \
  R(dravik::PackIslandExplore::C2B_GET_HELP_TEAM_LOG)              \
  R(dravik::PackIslandExplore::B2C_GET_HELP_TEAM_LOG)              \
  R(dravik::PackIslandExplore::C2B_GET_HELP_LOG_AWARD)             \
  R(dravik::PackIslandExplore::B2C_GET_HELP_LOG_AWARD)             \
  R(dravik::PackIslandExplore::HelpToplist)                        \
  R(dravik::PackIslandExplore::C2B_GET_HELP_TOPLIST)               \
  R(dravik::PackIslandExplore::B2C_GET_HELP_TOPLIST)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ISLAND_MESSAGES_RECORDS);
