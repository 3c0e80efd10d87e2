#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/gang/gang_war.h"

namespace dravik::PackCharacter {
struct CharacterAppearBase;
}
namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}
namespace dravik::PackWorldBoss {
struct Heros;
}

/// The guild war on the wire: the war's state, the strongholds of both guilds, their defenders, the fights and the
/// finished war's top lists.
namespace dravik::PackGangWar {

/// One guild of the war.
struct GangWarScoreInfo : IPBData {
  RECORD(GangWarScoreInfo);
  FIELD(1, Required<std::string>, gang_title);
  FIELD(2, Required<int32_t>, gang_score);
  FIELD(3, Required<int32_t>, badge_id);
  FIELD(4, Required<int32_t>, gang_id);
  FIELD(5, Required<int32_t>, gang_point);  ///< Toward the point chest, which opens at 25.
};

/// One defending hero on a stronghold's card.
struct heroHpPer : IPBData {
  RECORD(heroHpPer);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, hp_per);  ///< In 1/10000 of full health; 0 is down.
  FIELD(3, Required<int32_t>, ch_hero_id);
};

/// One stronghold and its defender. Id 5 carries nothing.
struct OccupyInfo : IPBData {
  RECORD(OccupyInfo);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<std::string>, occupy_name);
  FIELD(3, Required<int32_t>, occupy_head_id);
  FIELD(4, Repeated<heroHpPer>, hero_hps);
  FIELD(6, Required<int32_t>, type);  ///< `GANG_WAR_PK_STATUS_*`: free, under attack, fallen.
  FIELD(7, Required<int32_t>, cd);    ///< Server seconds at which a fallen stronghold returns.
  FIELD(8, Optional<std::string>, attack_name);
  FIELD(9, Required<int32_t>, online);
  FIELD(10, Required<int32_t>, gang_id);
  FIELD(11, Required<int32_t>, fc);
  FIELD(12, Optional<uint8_t>, pre_attack_status);  ///< 1 while someone holds the lock before attacking.
  FIELD(13, Optional<std::string>, pre_attack_name);
  FIELD(14, Optional<std::string>, pre_attack_uk);
  FIELD(15, Required<int32_t>, gang_job);  ///< 32 bits here, 8 in `gangOccupyData`.
  FIELD(16, Required<std::string>, occupy_uk);
  FIELD(17, Optional<std::string>, killer_name);

  /// The map's own: the stronghold's place in its ordering. It never travels.
  int32_t order_id = 0;
};

/// One fight of the war.
struct GangWarFightInfo : IPBData {
  RECORD(GangWarFightInfo);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<std::string>, attack_name);
  FIELD(3, Required<int32_t>, score);
  FIELD(4, Required<std::string>, be_attack_name);
  FIELD(5, Required<int32_t>, attack_gang_id);
  FIELD(6, Required<int32_t>, be_attack_gang_id);
  FIELD(7, Optional<std::string>, dead_gang_title);  ///< The guild this fight wiped out.
  FIELD(8, Optional<std::string>, replay_id);
  FIELD(9, Optional<int32_t>, kill_order);
  FIELD(10, Required<Ref<PackCharacter::CharacterAppearBase>>, attacker_appear);
  FIELD(11, Required<Ref<PackCharacter::CharacterAppearBase>>, defender_appear);
  FIELD(12, Optional<int32_t>, dead_gang_id);  ///< Absent or 0: none wiped out.
  FIELD(13, Optional<int32_t>, gang_dead_num);

  /// The record window's own: the row's alternate background, and whether it tells of a guild wiped out. They never
  /// travel.
  bool show_bg = false;
  bool is_kill_gang = false;
};

/// A defending hero's health in detail, matched to the line-up by `ch_hero_id`.
struct heroHp : IPBData {
  RECORD(heroHp);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, total_hp);
  FIELD(3, Required<int32_t>, cur_hp);  ///< 0 is down.
  FIELD(4, Required<int32_t>, ch_hero_id);
};

/// A defender in detail.
struct gangOccupyData : IPBData {
  RECORD(gangOccupyData);
  FIELD(1, Required<int32_t>, occupy_id);
  FIELD(2, Required<Ref<PackCharacter::CharacterAppearBase>>, appear);
  FIELD(3, Ref<PackWorldBoss::Heros>, heros);
  FIELD(4, Required<int32_t>, fight_capacity);
  FIELD(5, Required<int32_t>, join_gang_time);
  FIELD(6, Repeated<heroHp>, hero_hp_list);
  FIELD(7, Optional<int32_t>, score);
  FIELD(8, Required<uint8_t>, gang_job);
  FIELD(9, Required<int32_t>, online);
  FIELD(10, Required<int32_t>, gang_id);
  FIELD(11, Required<int32_t>, left_num);
  FIELD(12, Optional<int32_t>, left_attack_score);
  FIELD(13, Optional<int32_t>, kill_score);
};

/// One entry of a guild's top list.
struct ChTopRankInfo : IPBData {
  RECORD(ChTopRankInfo);
  FIELD(1, Required<int32_t>, rank_id);
  FIELD(2, Required<Ref<PackCharacter::CharacterAppearBase>>, appear);
  FIELD(3, Required<int32_t>, score);

  /// The result window's own: the guild whose list holds the entry. It never travels.
  int32_t gang_id = 0;
};

struct GangTopRankInfo : IPBData {
  RECORD(GangTopRankInfo);
  FIELD(1, Required<int32_t>, gang_id);
  FIELD(2, Required<std::string>, gang_title);
  FIELD(3, Required<int32_t>, gang_score);
  FIELD(4, Repeated<ChTopRankInfo>, top_list);
  FIELD(5, Required<int32_t>, badge_id);
};

struct memberScore : IPBData {
  RECORD(memberScore);
  FIELD(1, Required<Ref<PackCharacter::CharacterAppearBase>>, appear);
  FIELD(2, Required<int32_t>, score);
  FIELD(3, Required<int32_t>, gang_id);
  FIELD(4, Required<std::string>, gang_title);

  /// The record window's own: the 1-based place in the score list. It never travels.
  int32_t rank_id = 0;
};

/// One side of a war fight's result.
struct fightResultMemberInfo : IPBData {
  RECORD(fightResultMemberInfo);
  FIELD(1, Required<Ref<PackCharacter::CharacterAppearBase>>, appear);
  FIELD(2, Ref<PackWorldBoss::Heros>, heros);
  FIELD(3, Required<int32_t>, fight_capacity);
  FIELD(4, Repeated<heroHp>, hero_hp_list);
};

/// Another guild as a view of a player shows it; no message of the war carries it.
struct ViewOtherGang : IPBData {
  RECORD(ViewOtherGang);
  FIELD(1, Optional<std::string>, gang_title);
  FIELD(2, Optional<uint8_t>, gang_job);
  FIELD(3, Optional<int32_t>, gang_id);
};

struct C2B_GANG_WAR_ENTER_INFO : IPBData {
  MESSAGE(C2B_GANG_WAR_ENTER_INFO);
};

/// The war's state for the player and the guild.
struct B2C_GANG_WAR_ENTER_INFO : IPBData {
  MESSAGE(B2C_GANG_WAR_ENTER_INFO);
  FIELD(1, Required<int32_t>, stage);  ///< `GANG_WAR_STAGE_FOR_*`: apply, fight, rest.
  FIELD(2, Required<int32_t>, open);   ///< 1 once the master has opened the war.
  FIELD(3, Ref<GangWarScoreInfo>, own_gang);
  FIELD(4, Ref<GangWarScoreInfo>, enemy_gang);  ///< Absent while no enemy is matched.
  FIELD(5, Required<int32_t>, time);            ///< Server seconds at which the stage ends.
  FIELD(6, Required<int32_t>, apply_num);
  FIELD(7, Required<int32_t>, effect);
  FIELD(8, Required<int32_t>, is_apply);
  FIELD(9, Required<int32_t>, is_auto_auto_apply);
  FIELD(10, Required<int32_t>, buff_id);  ///< A `GangWarBuff` row; 0 or less: none.
  FIELD(11, Required<int32_t>, own_ch_point);
  FIELD(12, Required<int32_t>, attack_num);  ///< The player's attacks left.
  FIELD(13, Required<int32_t>, prestige);
  FIELD(14, Required<uint8_t>, can_get_award);
  FIELD(15, Required<int32_t>, war_status);  ///< `GANG_WAR_STATUS_*`: closed, open, a bye.
  FIELD(16, Required<int32_t>, show_auto_apply);
  FIELD(17, Required<int32_t>, own_ch_score);
  FIELD(18, Optional<int32_t>, vaild_num);
  FIELD(19, Required<int32_t>, cycle);
};

/// `type` 1 switches the automatic application on, 0 off.
struct C2B_GANG_WAR_AUTO_APPLY : IPBData {
  MESSAGE(C2B_GANG_WAR_AUTO_APPLY);
  FIELD(1, Required<int32_t>, type);
};

struct B2C_GANG_WAR_AUTO_APPLY : IPBData {
  MESSAGE(B2C_GANG_WAR_AUTO_APPLY);
  FIELD(1, Required<int32_t>, error_id);
};

struct C2B_GANG_WAR_QUIT : IPBData {
  MESSAGE(C2B_GANG_WAR_QUIT);
};

struct B2C_GANG_WAR_QUIT : IPBData {
  MESSAGE(B2C_GANG_WAR_QUIT);
  FIELD(1, Required<int32_t>, error_id);
};

struct C2B_GANG_WAR_OCCUPY_INFO : IPBData {
  MESSAGE(C2B_GANG_WAR_OCCUPY_INFO);
};

struct B2C_GANG_WAR_OCCUPY_INFO : IPBData {
  MESSAGE(B2C_GANG_WAR_OCCUPY_INFO);
  FIELD(1, Repeated<OccupyInfo>, own_occupy);
  FIELD(2, Repeated<OccupyInfo>, enemy_occupy);
  FIELD(3, Required<int32_t>, attack_num);  ///< The views read the state's instead.
  FIELD(4, Repeated<GangWarFightInfo>, fight_info);
  FIELD(5, Optional<int32_t>, reborn_gang_id);  ///< The guild whose strongholds all rose again.
};

/// The cycle and guild of a finished war, as its end reward names them.
struct C2B_GANG_WAR_RANK : IPBData {
  MESSAGE(C2B_GANG_WAR_RANK);
  FIELD(1, Required<int32_t>, cycle);
  FIELD(2, Required<int32_t>, gang_id);
};

struct B2C_GANG_WAR_RANK : IPBData {
  MESSAGE(B2C_GANG_WAR_RANK);
  FIELD(1, Required<Ref<GangTopRankInfo>>, my_top_list);
  FIELD(2, Ref<GangTopRankInfo>, enemy_top_list);
};

struct C2B_GANG_WAR_CHANGE_OCCUPY : IPBData {
  MESSAGE(C2B_GANG_WAR_CHANGE_OCCUPY);
  FIELD(1, Required<int32_t>, own_id);
  FIELD(2, Required<int32_t>, target_id);
};

struct B2C_GANG_WAR_CHANGE_OCCUPY : IPBData {
  MESSAGE(B2C_GANG_WAR_CHANGE_OCCUPY);
  FIELD(1, Required<int32_t>, error_id);
  FIELD(2, Required<int32_t>, own_id);
  FIELD(3, Required<int32_t>, target_id);
};

struct C2B_GANG_WAR_VIEW_OCCUPY : IPBData {
  MESSAGE(C2B_GANG_WAR_VIEW_OCCUPY);
  FIELD(1, Required<int32_t>, occupy_id);
  FIELD(2, Required<int32_t>, gang_id);
};

struct B2C_GANG_WAR_VIEW_OCCUPY : IPBData {
  MESSAGE(B2C_GANG_WAR_VIEW_OCCUPY);
  FIELD(1, Required<Ref<gangOccupyData>>, occupy_data);
};

struct C2B_GET_MY_GANG_OCCUPY_LIST : IPBData {
  MESSAGE(C2B_GET_MY_GANG_OCCUPY_LIST);
};

struct B2C_GET_OWN_GANG_OCCUPY_LIST : IPBData {
  MESSAGE(B2C_GET_OWN_GANG_OCCUPY_LIST);
  FIELD(1, Repeated<gangOccupyData>, occupy_datas);
};

struct C2B_GET_GANG_WAR_POINT_BOX_AWARD : IPBData {
  MESSAGE(C2B_GET_GANG_WAR_POINT_BOX_AWARD);
};

struct B2C_GET_GANG_WAR_POINT_BOX_AWARD : IPBData {
  MESSAGE(B2C_GET_GANG_WAR_POINT_BOX_AWARD);
  FIELD(1, Required<int32_t>, left_point);
};

struct C2B_GANG_WAR_OPEN : IPBData {
  MESSAGE(C2B_GANG_WAR_OPEN);
};

struct B2C_GANG_WAR_OPEN : IPBData {
  MESSAGE(B2C_GANG_WAR_OPEN);
  FIELD(1, Required<int32_t>, error_id);
};

struct C2B_GANG_SCORE_INFO_LIST : IPBData {
  MESSAGE(C2B_GANG_SCORE_INFO_LIST);
};

struct B2C_GANG_SCORE_INFO_LIST : IPBData {
  MESSAGE(B2C_GANG_SCORE_INFO_LIST);
  FIELD(1, Repeated<memberScore>, score_list);
};

struct C2B_FIGHT_RECORD_INFOS : IPBData {
  MESSAGE(C2B_FIGHT_RECORD_INFOS);
};

struct B2C_FIGHT_RECORD_INFOS : IPBData {
  MESSAGE(B2C_FIGHT_RECORD_INFOS);
  FIELD(1, Repeated<GangWarFightInfo>, fight_info);
};

/// `oper_type` 1 takes the lock before an attack, 2 gives it back (`PRE_ATTACK_LOCK_*`).
struct C2B_SET_PRE_ATTACK_LOCK : IPBData {
  MESSAGE(C2B_SET_PRE_ATTACK_LOCK);
  FIELD(1, Required<int32_t>, occupy_id);
  FIELD(2, Required<uint8_t>, oper_type);
};

struct B2C_SET_PRE_ATTACK_LOCK : IPBData {
  MESSAGE(B2C_SET_PRE_ATTACK_LOCK);
  FIELD(1, Required<int32_t>, occupy_id);
  FIELD(2, Required<uint8_t>, oper_type);
};

/// The player's war fight ended.
struct B2C_GANG_WAR_FIGHT_RESULT : IPBData {
  MESSAGE(B2C_GANG_WAR_FIGHT_RESULT);
  FIELD(1, Required<bool>, is_win);
  FIELD(2, Required<Ref<fightResultMemberInfo>>, own_result);
  FIELD(3, Required<Ref<fightResultMemberInfo>>, enemy_result);
  FIELD(4, Required<int32_t>, get_score);
};

struct C2M_GANG_WAR_START_PK : IPBData {
  MESSAGE(C2M_GANG_WAR_START_PK);
  FIELD(1, Required<int32_t>, occupy_id);
};

struct M2C_GANG_WAR_FIGHT_INFO : IPBData {
  MESSAGE(M2C_GANG_WAR_FIGHT_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

/// The war's battle scene is to be left.
struct M2C_EXIT_BATTELE_SCENE : IPBData {
  MESSAGE(M2C_EXIT_BATTELE_SCENE);
};

/// Applies with the defence line-up.
struct C2M_GANG_WAR_APPLY : IPBData {
  MESSAGE(C2M_GANG_WAR_APPLY);
};

struct M2C_GANG_WAR_APPLY : IPBData {
  MESSAGE(M2C_GANG_WAR_APPLY);
  FIELD(1, Required<int32_t>, error_id);
};

struct C2M_GET_USED_HERO_LIST : IPBData {
  MESSAGE(C2M_GET_USED_HERO_LIST);
};

/// The player's heroes that have attacked in this war, by instance id.
struct M2C_GET_USED_HERO_LIST : IPBData {
  MESSAGE(M2C_GET_USED_HERO_LIST);
  FIELD(1, Repeated<int32_t>, ch_hero_ids);
};

}  // namespace dravik::PackGangWar

// The field tables of these records are built once, in gangwar_messages.cpp.
// clang-format off
#define DRAVIK_GANG_WAR_MESSAGES_RECORDS(R)                    \
  R(dravik::PackGangWar::GangWarScoreInfo)                     \
  R(dravik::PackGangWar::heroHpPer)                            \
  R(dravik::PackGangWar::OccupyInfo)                           \
  R(dravik::PackGangWar::GangWarFightInfo)                     \
  R(dravik::PackGangWar::heroHp)                               \
  R(dravik::PackGangWar::gangOccupyData)                       \
  R(dravik::PackGangWar::ChTopRankInfo)                        \
  R(dravik::PackGangWar::GangTopRankInfo)                      \
  R(dravik::PackGangWar::memberScore)                          \
  R(dravik::PackGangWar::fightResultMemberInfo)                \
  R(dravik::PackGangWar::ViewOtherGang)                        \
  R(dravik::PackGangWar::C2B_GANG_WAR_ENTER_INFO)              \
  R(dravik::PackGangWar::B2C_GANG_WAR_ENTER_INFO)              \
  R(dravik::PackGangWar::C2B_GANG_WAR_AUTO_APPLY)              \
  R(dravik::PackGangWar::B2C_GANG_WAR_AUTO_APPLY)              \
  R(dravik::PackGangWar::C2B_GANG_WAR_QUIT)                    \
  R(dravik::PackGangWar::B2C_GANG_WAR_QUIT)                    \
  R(dravik::PackGangWar::C2B_GANG_WAR_OCCUPY_INFO)             \
  R(dravik::PackGangWar::B2C_GANG_WAR_OCCUPY_INFO)             \
  R(dravik::PackGangWar::C2B_GANG_WAR_RANK)                    \
  R(dravik::PackGangWar::B2C_GANG_WAR_RANK)                    \
  R(dravik::PackGangWar::C2B_GANG_WAR_CHANGE_OCCUPY)           \
  R(dravik::PackGangWar::B2C_GANG_WAR_CHANGE_OCCUPY)           \
  R(dravik::PackGangWar::C2B_GANG_WAR_VIEW_OCCUPY)             \
  R(dravik::PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY)             \
  R(dravik::PackGangWar::C2B_GET_MY_GANG_OCCUPY_LIST)          \
  R(dravik::PackGangWar::B2C_GET_OWN_GANG_OCCUPY_LIST)         \
  R(dravik::PackGangWar::C2B_GET_GANG_WAR_POINT_BOX_AWARD)     \
  R(dravik::PackGangWar::B2C_GET_GANG_WAR_POINT_BOX_AWARD)     \
  R(dravik::PackGangWar::C2B_GANG_WAR_OPEN)                    \
  R(dravik::PackGangWar::B2C_GANG_WAR_OPEN)                    \
  R(dravik::PackGangWar::C2B_GANG_SCORE_INFO_LIST)             \
  R(dravik::PackGangWar::B2C_GANG_SCORE_INFO_LIST)             \
  R(dravik::PackGangWar::C2B_FIGHT_RECORD_INFOS)               \
  R(dravik::PackGangWar::B2C_FIGHT_RECORD_INFOS)               \
  R(dravik::PackGangWar::C2B_SET_PRE_ATTACK_LOCK)              \
  R(dravik::PackGangWar::B2C_SET_PRE_ATTACK_LOCK)              \
  R(dravik::PackGangWar::B2C_GANG_WAR_FIGHT_RESULT)            \
  R(dravik::PackGangWar::C2M_GANG_WAR_START_PK)                \
  R(dravik::PackGangWar::M2C_GANG_WAR_FIGHT_INFO)              \
  R(dravik::PackGangWar::M2C_EXIT_BATTELE_SCENE)               \
  R(dravik::PackGangWar::C2M_GANG_WAR_APPLY)                   \
  R(dravik::PackGangWar::M2C_GANG_WAR_APPLY)                   \
  R(dravik::PackGangWar::C2M_GET_USED_HERO_LIST)               \
  R(dravik::PackGangWar::M2C_GET_USED_HERO_LIST)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_GANG_WAR_MESSAGES_RECORDS);
