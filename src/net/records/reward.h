#pragma once

#include "base/records/record_tables.h"
#include "net/opcodes/reward.h"
#include "net/records/gift_equip.h"

/// The mailbox and the rewards handed out through it. A `sort_id` names a list: 1 reward mails, 2 notices, 3 the
/// other rewards of the game modes.
namespace dravik::PackReward {

struct RewardEquipItem : IPBData {
  RECORD(RewardEquipItem);
  FIELD(1, Required<uint32_t>, equip_id);
  FIELD(2, Required<uint32_t>, num);
};

/// The attachment of a mail or notice, and the parameters of its texts.
struct RewardContent : IPBData {
  RECORD(RewardContent);
  FIELD(1, Repeated<RewardEquipItem>, equips);
  FIELD(2, Optional<std::string>, var1);
  FIELD(3, Optional<std::string>, var2);
  FIELD(4, Optional<std::string>, var3);
  FIELD(5, Optional<std::string>, var4);
  FIELD(6, Optional<std::string>, var5);
  FIELD(7, Optional<std::string>, var6);
  FIELD(8, Optional<std::string>, var7);
  FIELD(9, Repeated<std::string>, vars);
};

/// A reward mail, or an entry of the other rewards. Title and body are ids of server message texts.
struct Reward : IPBData {
  RECORD(Reward);
  /// List the entry belongs to (1 reward mails, 3 other rewards).
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Required<uint32_t>, id);
  FIELD(3, Required<uint32_t>, title_id);
  FIELD(4, Required<uint32_t>, intro_id);
  FIELD(5, Optional<uint32_t>, share_id);
  FIELD(6, Ref<RewardContent>, incomes);
  /// Producing feature; the modes pick their entry of the other rewards by it: 6 new guild boss, 10 world boss daily
  /// reward, 15 activity boss, 20 championship, 37 guild war.
  FIELD(7, Required<uint32_t>, module_id);
  FIELD(8, Required<uint32_t>, status);     ///< 0 attachment not fetched, 1 fetched.
  FIELD(9, Required<uint32_t>, timestamp);  ///< Server time in seconds; lists sort and show by it.
  FIELD(10, Required<uint32_t>, expire);
};

struct RewardNotice : IPBData {
  RECORD(RewardNotice);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Required<uint32_t>, id);
  FIELD(3, Required<std::string>, title);   ///< Title text, or a server language key when `is_json` is 1.
  FIELD(4, Required<std::string>, intro);   ///< Body text, or a server language key when `is_json` is 1.
  FIELD(5, Required<uint32_t>, timestamp);  ///< Server time in seconds.
  FIELD(6, Required<uint32_t>, expire);
  FIELD(7, Ref<RewardContent>, incomes);
  FIELD(8, Required<uint32_t>, status);  ///< 0 attachment not fetched, 1 fetched.
  /// 1: `title` and `intro` are resolved through the server language table.
  FIELD(9, Optional<uint32_t>, is_json);
  /// 1 questionnaire background, 2 notice background; a notice with 2 never counts as holding a reward.
  FIELD(10, Optional<uint32_t>, background_id);
  /// Server time in seconds until which a notice with a background stays on top of the list.
  FIELD(11, Optional<uint32_t>, topping_time);
};

/// The bonus rate of one item.
struct AdditionValue : IPBData {
  RECORD(AdditionValue);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<float>, value);
};

/// A bonus that lasts for a time.
struct AwardAdditionList : IPBData {
  RECORD(AwardAdditionList);
  FIELD(1, Repeated<AdditionValue>, addition_value);
  /// 1 event bonus shown by the top-right menu until `end_time`; 2 stage reward bonus applied between `start_time` and
  /// `end_time`.
  FIELD(2, Required<int32_t>, type);
  FIELD(3, Required<int32_t>, start_time);  ///< Server time in seconds.
  FIELD(4, Required<int32_t>, end_time);    ///< Server time in seconds, inclusive.
  FIELD(5, Required<int32_t>, active_id);
  FIELD(6, Optional<int32_t>, tollgate_sort);
  FIELD(7, Optional<int32_t>, equip_id);
};

struct C2M_REWARD_GET : IPBData {
  MESSAGE(C2M_REWARD_GET);
  FIELD(1, Required<uint32_t>, sort_id);
};

struct M2C_REWARD_GET : IPBData {
  MESSAGE(M2C_REWARD_GET);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Repeated<Reward>, reward);        ///< Entries of list 1.
  FIELD(3, Repeated<RewardNotice>, notice);  ///< Entries of list 2.
};

/// A list has changed, and the client asks for it again.
struct B2C_REWARD_NEW_NOTICE : IPBData {
  MESSAGE(B2C_REWARD_NEW_NOTICE);
  FIELD(1, Required<uint32_t>, sort_id);
};

struct C2M_REWARD_FETCH : IPBData {
  MESSAGE(C2M_REWARD_FETCH);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Required<uint32_t>, id);
};

struct M2C_REWARD_FETCH_OK : IPBData {
  MESSAGE(M2C_REWARD_FETCH_OK);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Required<uint32_t>, id);
};

/// Fetches every attachment of a list at once.
struct C2M_REWARD_KEY_AWARD : IPBData {
  MESSAGE(C2M_REWARD_KEY_AWARD);
  FIELD(1, Required<uint32_t>, sort_id);
};

/// `equips` gives the count by item id.
struct M2C_REWARD_KEY_AWARD : IPBData {
  MESSAGE(M2C_REWARD_KEY_AWARD);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, IntHash<int32_t>, equips);
};

struct C2M_REWARD_KEY_DEL : IPBData {
  MESSAGE(C2M_REWARD_KEY_DEL);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Required<uint32_t>, id);
};

struct M2C_REWARD_KEY_DEL : IPBData {
  MESSAGE(M2C_REWARD_KEY_DEL);
  FIELD(1, Required<uint32_t>, sort_id);
};

struct C2M_REWARD_GET_OTHER : IPBData {
  MESSAGE(C2M_REWARD_GET_OTHER);
  FIELD(1, Required<uint32_t>, sort_id);
};

struct M2C_REWARD_GET_OTHER : IPBData {
  MESSAGE(M2C_REWARD_GET_OTHER);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Repeated<Reward>, reward);
};

/// A list of other rewards has changed.
struct B2C_REWARD_OTHER_NOTICE : IPBData {
  MESSAGE(B2C_REWARD_OTHER_NOTICE);
  FIELD(1, Required<uint32_t>, sort_id);
};

struct C2M_REWARD_FETCH_OTHER : IPBData {
  MESSAGE(C2M_REWARD_FETCH_OTHER);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Required<uint32_t>, id);
};

struct M2C_REWARD_FETCH_OTHER : IPBData {
  MESSAGE(M2C_REWARD_FETCH_OTHER);
  FIELD(1, Required<uint32_t>, sort_id);
  FIELD(2, Required<uint32_t>, id);
};

/// The current questionnaire and its reward.
struct M2C_SHOW_QUESTION_REWARD : IPBData {
  MESSAGE(M2C_SHOW_QUESTION_REWARD);
  FIELD(1, Required<std::string>, question_id);
  FIELD(2, Repeated<PackChEquip::gift_equip>, equips);
  FIELD(3, Required<int32_t>, over_time);  ///< Server time in seconds at which the questionnaire closes.
  /// 0 not answered, 1 answered and the reward can be claimed (the menu icon plays its effect), 2 reward claimed.
  FIELD(4, Required<int32_t>, status);

  /// A questionnaire is open to this player, and its reward has not been claimed.
  bool haveQuestiong() const;
};

struct C2M_GET_QUESTION_REWARD : IPBData {
  MESSAGE(C2M_GET_QUESTION_REWARD);
  FIELD(1, Required<std::string>, question_id);
};

struct M2C_GET_QUESTION_REWARD : IPBData {
  MESSAGE(M2C_GET_QUESTION_REWARD);
};

struct M2C_AWARD_ADDITION : IPBData {
  MESSAGE(M2C_AWARD_ADDITION);
  FIELD(1, Repeated<AwardAdditionList>, award_addition_list);
};

}  // namespace dravik::PackReward

// The field tables of these records are built once, in reward.cpp.
// clang-format off
#define DRAVIK_REWARD_RECORDS(R)                  \
  R(dravik::PackReward::RewardEquipItem)          \
  R(dravik::PackReward::RewardContent)            \
  R(dravik::PackReward::Reward)                   \
  R(dravik::PackReward::RewardNotice)             \
  R(dravik::PackReward::AdditionValue)            \
  R(dravik::PackReward::AwardAdditionList)        \
  R(dravik::PackReward::C2M_REWARD_GET)           \
  R(dravik::PackReward::M2C_REWARD_GET)           \
  R(dravik::PackReward::B2C_REWARD_NEW_NOTICE)    \
  R(dravik::PackReward::C2M_REWARD_FETCH)         \
  R(dravik::PackReward::M2C_REWARD_FETCH_OK)      \
  R(dravik::PackReward::C2M_REWARD_KEY_AWARD)     \
  R(dravik::PackReward::M2C_REWARD_KEY_AWARD)     \
  R(dravik::PackReward::C2M_REWARD_KEY_DEL)       \
  R(dravik::PackReward::M2C_REWARD_KEY_DEL)       \
  R(dravik::PackReward::C2M_REWARD_GET_OTHER)     \
  R(dravik::PackReward::M2C_REWARD_GET_OTHER)     \
  R(dravik::PackReward::B2C_REWARD_OTHER_NOTICE)  \
  R(dravik::PackReward::C2M_REWARD_FETCH_OTHER)   \
  R(dravik::PackReward::M2C_REWARD_FETCH_OTHER)   \
  R(dravik::PackReward::M2C_SHOW_QUESTION_REWARD) \
  R(dravik::PackReward::C2M_GET_QUESTION_REWARD)  \
  R(dravik::PackReward::M2C_GET_QUESTION_REWARD)  \
  R(dravik::PackReward::M2C_AWARD_ADDITION)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_REWARD_RECORDS);
