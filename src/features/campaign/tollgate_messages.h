#pragma once

#include "base/records/record_tables.h"
#include "battle/protocol/fight_evaluate.h"
#include "net/codec/message.h"
#include "net/opcodes/campaign/tollgate.h"
#include "net/records/reward.h"

namespace dravik::PackChItemPackage {
struct ItemPackageAdd;
}

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}

/// The campaign's records: entering a stage, its set-up and result, the progress, revives, sweeps, chests, the
/// period activities' points and the developer's test battles.
namespace dravik::PackTollgate {

/// The older entry by stage, which the mode hub sends.
struct C2M_TOLLGATE_ENTRY : IPBData {
  MESSAGE(C2M_TOLLGATE_ENTRY);
  FIELD(1, Required<int32_t>, scene_id);  ///< The stage.
};

/// Enters a stage. Every optional field is always set by the sender.
struct C2M_TOLLGATE_ENTRY_NEW : IPBData {
  MESSAGE(C2M_TOLLGATE_ENTRY_NEW);
  FIELD(1, Required<int32_t>, tollgate_id);
  FIELD(2, Optional<int32_t>, version);  ///< The local fight scripts' version.
  FIELD(3, Required<int32_t>, zhenrong_id);
  FIELD(4, Optional<int32_t>, active_id);  ///< 0 outside an activity.
  /// True only for the re-fight with colour restraint that a lost stage can offer.
  FIELD(5, Optional<bool>, is_use_color_restrain);
};

/// Fights the stage just lost again.
struct C2M_TOLLGATE_ENTRY_RETRY : IPBData {
  MESSAGE(C2M_TOLLGATE_ENTRY_RETRY);
};

/// The battle's set-up that answers an entry.
struct M2C_TOLLGATE_FIGHT_INFO : IPBData {
  MESSAGE(M2C_TOLLGATE_FIGHT_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
  FIELD(2, Optional<int32_t>, tollgate_id);
  FIELD(3, Optional<int32_t>, achieve_id);  ///< The achievement tracked in this battle.
};

/// The campaign's progress. No field has the id 1.
struct M2C_TOLLGATE_INFO : IPBData {
  MESSAGE(M2C_TOLLGATE_INFO);
  FIELD(2, Required<int32_t>, pass_tollgate_id);  ///< The furthest stage of the main line that is passed, or 0.
  FIELD(3, Repeated<int32_t>, passed_hard_tollgates);
  FIELD(4, Repeated<int32_t>, revive_tollgates);  ///< Passed only with a revive, so they cannot be swept.
  FIELD(5, Repeated<int32_t>, achieves);          ///< The stages whose achievement the player holds.
};

/// One hero's growth from a battle, by line-up position.
struct upgrade_info : IPBData {
  RECORD(upgrade_info);
  FIELD(1, Required<int32_t>, old_level);
  FIELD(2, Required<int32_t>, old_exp);
  FIELD(3, Required<int32_t>, new_level);
  FIELD(4, Required<int32_t>, new_exp);
};

/// The player's standing on one stage of a period activity.
struct ActiveTollgate : IPBData {
  RECORD(ActiveTollgate);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, point);
  FIELD(3, Optional<int32_t>, achieve);  ///< Above 0 once the achievement is made.
  FIELD(4, Optional<int32_t>, perfect);  ///< Above 0 once the perfect clear is made.
};

/// The result of a period activity's stage.
struct TollgateActiveFinishInfo : IPBData {
  RECORD(TollgateActiveFinishInfo);
  FIELD(1, Optional<int32_t>, acitve_win_point);
  FIELD(2, Optional<int32_t>, active_perfect_point);
  FIELD(3, Required<int32_t>, active_achieve_point);
  FIELD(4, Ref<ActiveTollgate>, old_active_tollgate);  ///< Null the first time.
  FIELD(5, Required<int32_t>, active_id);
  FIELD(6, Required<int32_t>, new_rank);
  FIELD(7, Required<int32_t>, total_player_num);
  FIELD(8, Optional<int32_t>, difficulty);
};

/// The result of an activity stage, scored in four parts; a total above `history_max_score` is a new record.
struct ActivityTollgateFinishInfo : IPBData {
  RECORD(ActivityTollgateFinishInfo);
  FIELD(1, Required<int32_t>, hurt_score);
  FIELD(2, Required<int32_t>, time_score);
  FIELD(3, Required<int32_t>, combo_score);
  FIELD(4, Required<int32_t>, left_hp_score);
  FIELD(5, Required<int32_t>, active_id);
  FIELD(6, Required<int32_t>, difficult);
  FIELD(7, Required<int32_t>, history_max_score);
  FIELD(8, Required<int32_t>, cost_time);  ///< Seconds.
  FIELD(9, Required<int32_t>, max_combo);
  FIELD(10, Required<uint8_t>, can_get_score);  ///< 1 when the part scores are shown.
};

/// The result of an adventure map's stage.
struct AdventureFinishInfo : IPBData {
  RECORD(AdventureFinishInfo);
  FIELD(1, Required<int32_t>, cost_time);  ///< Seconds.
  FIELD(2, Required<int32_t>, activity_id);
  FIELD(3, Optional<int32_t>, parent_sort_id);  ///< Above 0: the adventure whose information is asked again.
  FIELD(4, Optional<int32_t>, point_id);
};

/// The result of a stage's battle.
struct M2C_TOLLGATE_FINISH : IPBData {
  MESSAGE(M2C_TOLLGATE_FINISH);
  FIELD(1, Required<bool>, is_win);
  FIELD(2, Required<int32_t>, tollgate_id);
  FIELD(3, IntHash<int32_t>, reward_equips);  ///< Item id to count.
  FIELD(4, Repeated<int32_t>, exp);
  FIELD(5, Optional<int32_t>, fail_code);
  FIELD(6, Repeated<upgrade_info>, heros_upgrade);  ///< By line-up position.
  FIELD(7, Optional<bool>, is_first);               ///< The first clear; absent counts as false.
  FIELD(8, Optional<int32_t>, achieve_id);          ///< The achievement made in this battle; 0 or absent for none.
  /// With it a won stage shows the won panel, without it the reward panel.
  FIELD(9, Ref<PackFight::FightEvaluate>, evaluate);
  FIELD(10, Repeated<PackChItemPackage::ItemPackageAdd>, reward_equips_ex);  ///< The items put into the bag.
  FIELD(11, Ref<TollgateActiveFinishInfo>, active_finish);
  FIELD(12, Ref<ActivityTollgateFinishInfo>, activity_tollgate_finish);
  FIELD(13, Ref<AdventureFinishInfo>, adventure_finish);
  FIELD(14, Optional<bool>, is_show_color_restrain);  ///< On a loss: offer the re-fight with colour restraint.
  FIELD(15, Optional<bool>, is_leave);                ///< On a loss: the player left, so no failure window.
};

/// Revives the line-up after a lost battle.
struct C2M_TOLLGATE_REVIVE : IPBData {
  MESSAGE(C2M_TOLLGATE_REVIVE);
  FIELD(1, Required<int32_t>, index);  ///< The revives of this stage visit so far.
  FIELD(2, Optional<int32_t>, is_ad);  ///< 1 when an advert pays, 0 when an item or gold does; always set.
};

struct M2C_TOLLGATE_REVIVE : IPBData {
  MESSAGE(M2C_TOLLGATE_REVIVE);
  FIELD(1, Required<int32_t>, index);
  FIELD(2, Required<int32_t>, token);  ///< Handed on in the battle's own revive step.
  FIELD(3, Required<int64_t>, skill_random);
  FIELD(4, Required<int64_t>, supply_random);
  FIELD(5, Optional<int32_t>, error_id);  ///< 1 or more: the revive is refused.
};

/// Sweeps a passed stage `times` times.
struct C2M_TOLLGATE_QUICK_FIN : IPBData {
  MESSAGE(C2M_TOLLGATE_QUICK_FIN);
  FIELD(1, Required<int32_t>, tollgate_id);
  FIELD(2, Required<int32_t>, times);
};

/// The items of one sweep.
struct OneTimeReward : IPBData {
  RECORD(OneTimeReward);
  FIELD(1, Repeated<PackReward::RewardEquipItem>, equips);
  MEMBER(int32_t, order_by, 0);  ///< The sweep's place in the result list.
};

struct M2C_TOLLGATE_QUICK_FIN : IPBData {
  MESSAGE(M2C_TOLLGATE_QUICK_FIN);
  FIELD(1, Required<int32_t>, tollgate_id);
  FIELD(2, Repeated<OneTimeReward>, rewards);  ///< One a sweep, in order.
  FIELD(3, Repeated<int32_t>, exp);
  FIELD(4, Repeated<upgrade_info>, heros_upgrade);
};

/// Fetches a reward stage's chest; the answer names the stage again.
struct C2M_TOLLGATE_FETCH_REWARD : IPBData {
  MESSAGE(C2M_TOLLGATE_FETCH_REWARD);
  FIELD(1, Required<int32_t>, tollgate_id);
};

struct M2C_TOLLGATE_FETCH_REWARD : IPBData {
  MESSAGE(M2C_TOLLGATE_FETCH_REWARD);
  FIELD(1, Required<int32_t>, tollgate_id);
};

/// Asks for the player's standing on the stages of a period activity.
struct C2M_TOLLGATE_ACTIVE_INFO : IPBData {
  MESSAGE(C2M_TOLLGATE_ACTIVE_INFO);
  FIELD(1, Required<int32_t>, active_id);
};

struct M2C_TOLLGATE_ACTIVE_INFO : IPBData {
  MESSAGE(M2C_TOLLGATE_ACTIVE_INFO);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, Repeated<ActiveTollgate>, active_tollgates);
};

/// Asks for a balance test's battle between two line-ups of `HeroFightTest`.
struct C2M_TOLLGATE_FIGHT_TEST_GEN : IPBData {
  MESSAGE(C2M_TOLLGATE_FIGHT_TEST_GEN);
  FIELD(1, Required<int32_t>, team_id_1);
  FIELD(2, Required<int32_t>, team_id_2);
  FIELD(3, Repeated<int32_t>, colors_weight);
  FIELD(4, Required<int32_t>, zhupan_id);
};

struct M2C_TOLLGATE_FIGHT_TEST_GEN : IPBData {
  MESSAGE(M2C_TOLLGATE_FIGHT_TEST_GEN);
  FIELD(1, Required<int32_t>, team_id_1);
  FIELD(2, Required<int32_t>, team_id_2);
  FIELD(3, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

/// Asks for a test battle between these heroes.
struct C2M_TOLLGATE_FIGHT_TEST_GEN1 : IPBData {
  MESSAGE(C2M_TOLLGATE_FIGHT_TEST_GEN1);
  FIELD(1, Repeated<int32_t>, my_heros);
  FIELD(2, Repeated<int32_t>, enemy_heros);
};

struct M2C_TOLLGATE_FIGHT_TEST_GEN1 : IPBData {
  MESSAGE(M2C_TOLLGATE_FIGHT_TEST_GEN1);
  FIELD(1, Repeated<int32_t>, my_heros);
  FIELD(2, Repeated<int32_t>, enemy_heros);
  FIELD(3, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

}  // namespace dravik::PackTollgate

// The field tables of these records are built once, in tollgate_messages.cpp.
// clang-format off
#define DRAVIK_TOLLGATE_MESSAGES_RECORDS(R)             \
  R(dravik::PackTollgate::C2M_TOLLGATE_ENTRY)           \
  R(dravik::PackTollgate::C2M_TOLLGATE_ENTRY_NEW)       \
  R(dravik::PackTollgate::C2M_TOLLGATE_ENTRY_RETRY)     \
  R(dravik::PackTollgate::M2C_TOLLGATE_FIGHT_INFO)      \
  R(dravik::PackTollgate::M2C_TOLLGATE_INFO)            \
  R(dravik::PackTollgate::upgrade_info)                 \
  R(dravik::PackTollgate::ActiveTollgate)               \
  R(dravik::PackTollgate::TollgateActiveFinishInfo)     \
  R(dravik::PackTollgate::ActivityTollgateFinishInfo)   \
  R(dravik::PackTollgate::AdventureFinishInfo)          \
  R(dravik::PackTollgate::M2C_TOLLGATE_FINISH)          \
  R(dravik::PackTollgate::C2M_TOLLGATE_REVIVE)          \
  R(dravik::PackTollgate::M2C_TOLLGATE_REVIVE)          \
  R(dravik::PackTollgate::C2M_TOLLGATE_QUICK_FIN)       \
  R(dravik::PackTollgate::OneTimeReward)                \
  R(dravik::PackTollgate::M2C_TOLLGATE_QUICK_FIN)       \
  R(dravik::PackTollgate::C2M_TOLLGATE_FETCH_REWARD)    \
  R(dravik::PackTollgate::M2C_TOLLGATE_FETCH_REWARD)    \
  R(dravik::PackTollgate::C2M_TOLLGATE_ACTIVE_INFO)     \
  R(dravik::PackTollgate::M2C_TOLLGATE_ACTIVE_INFO)     \
  R(dravik::PackTollgate::C2M_TOLLGATE_FIGHT_TEST_GEN)  \
  R(dravik::PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN)  \
  R(dravik::PackTollgate::C2M_TOLLGATE_FIGHT_TEST_GEN1) \
  R(dravik::PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN1)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_TOLLGATE_MESSAGES_RECORDS);
