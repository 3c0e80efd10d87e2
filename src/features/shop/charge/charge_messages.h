#pragma once

#include "base/math/date_time.h"
#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/shop/charge.h"

namespace dravik::PackGetHero {
struct GetOneHero;
}

namespace dravik::entity {
struct VoucherMallBase;
}

/// The store products' purchase counts and the first charge.
namespace dravik::PackVoucherMall {

struct VoucherMallInfo : IPBData {
  RECORD(VoucherMallInfo);
  FIELD(1, Required<int32_t>, id);  ///< The `VoucherMallBase` row.
  FIELD(2, Required<int32_t>, total_buy_cnt);
};

struct C2M_VOUCHER_MALL_MAIN : IPBData {
  MESSAGE(C2M_VOUCHER_MALL_MAIN);
};

struct M2C_VOUCHER_MALL_MAIN : IPBData {
  MESSAGE(M2C_VOUCHER_MALL_MAIN);
  FIELD(1, Repeated<VoucherMallInfo>, data);
};

struct M2C_VOUCHER_MALL_UPDATE : IPBData {
  MESSAGE(M2C_VOUCHER_MALL_UPDATE);
  FIELD(1, Repeated<VoucherMallInfo>, data);
};

struct C2M_FIRST_VOUCHER_AWARD : IPBData {
  MESSAGE(C2M_FIRST_VOUCHER_AWARD);
};

struct M2C_FIRST_VOUCHER_INFO : IPBData {
  MESSAGE(M2C_FIRST_VOUCHER_INFO);
  FIELD(1, Required<int32_t>, first_voucher_status);  ///< 0 nothing paid, 1 reward ready, 2 reward taken.
  FIELD(2, Optional<int32_t>, end_time);              ///< The offer's end, in server seconds.
};

}  // namespace dravik::PackVoucherMall

/// The charge achievements and their final hero.
namespace dravik::PackVoucherAchieve {

struct VoucherDetail : IPBData {
  RECORD(VoucherDetail);
  FIELD(1, Required<int32_t>, id);  ///< The `VoucherAchieve` row.
  FIELD(2, Required<int32_t>, value);
  FIELD(3, Required<int32_t>, target);
  FIELD(4, Required<int32_t>, reset_time);  ///< In server seconds; below 1 when it has none.
  FIELD(5, Required<uint8_t>, status);      ///< `VoucherAchieveDefs::STATUS_*`
};

struct C2M_VOUCHER_ACHIEVE_MAIN : IPBData {
  MESSAGE(C2M_VOUCHER_ACHIEVE_MAIN);
};

struct M2C_VOUCHER_ACHIEVE_MAIN : IPBData {
  MESSAGE(M2C_VOUCHER_ACHIEVE_MAIN);
  FIELD(1, Required<uint8_t>, is_open);
  FIELD(2, Required<uint8_t>, get_hero_status);  ///< 0 below the target, 1 ready, 2 taken.
  FIELD(3, Repeated<VoucherDetail>, datas);
  FIELD(4, Required<int32_t>, end_time);
  FIELD(5, Required<int32_t>, cur_score);
  FIELD(6, Required<int32_t>, target_score);
  FIELD(7, Required<int32_t>, award_hero_id);
};

struct C2M_VOUCHER_ACHIEVE_REWARD : IPBData {
  MESSAGE(C2M_VOUCHER_ACHIEVE_REWARD);
  FIELD(1, Required<int32_t>, id);
};

struct M2C_VOUCHER_ACHIEVE_REWARD : IPBData {
  MESSAGE(M2C_VOUCHER_ACHIEVE_REWARD);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, cur_score);
  FIELD(3, Ref<VoucherDetail>, data);  ///< Absent when the achievement is done.
};

/// One change; an absent field is unchanged, not 0.
struct M2C_VOUCHER_ACHIEVE_UPDATE : IPBData {
  MESSAGE(M2C_VOUCHER_ACHIEVE_UPDATE);
  FIELD(1, Ref<VoucherDetail>, data);
  FIELD(2, Optional<uint8_t>, is_open);
  FIELD(3, Optional<uint8_t>, get_hero_status);
  FIELD(4, Optional<int32_t>, cur_score);
};

struct C2M_VOUCHER_ACHIEVE_GET_HERO : IPBData {
  MESSAGE(C2M_VOUCHER_ACHIEVE_GET_HERO);
};

struct M2C_VOUCHER_ACHIEVE_GET_HERO : IPBData {
  MESSAGE(M2C_VOUCHER_ACHIEVE_GET_HERO);
  FIELD(1, Ref<PackGetHero::GetOneHero>, hero_data);
};

}  // namespace dravik::PackVoucherAchieve

/// The gold bag, whose gold comes out day by day.
namespace dravik::PackGoldBag {

struct C2M_GOLD_BAG_INFO : IPBData {
  MESSAGE(C2M_GOLD_BAG_INFO);
};

struct M2C_GOLD_BAG_INFO : IPBData {
  MESSAGE(M2C_GOLD_BAG_INFO);
  FIELD(1, Required<int32_t>, get_gold);  ///< Collected so far.
  FIELD(2, Required<int32_t>, total_gold);
  FIELD(3, Required<int32_t>, expire_time);      ///< In server seconds.
  FIELD(4, Required<int32_t>, award_last_time);  ///< The last collection, in server seconds.
  FIELD(5, Required<int32_t>, single_day_gold);
};

struct C2M_GET_GOLD_BAG_AWARD : IPBData {
  MESSAGE(C2M_GET_GOLD_BAG_AWARD);
};

struct M2C_GET_GOLD_BAG_AWARD : IPBData {
  MESSAGE(M2C_GET_GOLD_BAG_AWARD);
};

struct M2C_USE_GOLD_BAG_EQUIP : IPBData {
  MESSAGE(M2C_USE_GOLD_BAG_EQUIP);
  FIELD(1, Required<int32_t>, equip_id);
};

}  // namespace dravik::PackGoldBag

/// The normal and the plus month card.
namespace dravik::PackMonthCard {

/// One month card, completed by the charge model when it arrives.
struct month_card_info : IPBData {
  RECORD(month_card_info);
  FIELD(1, Required<int32_t>, expire_year_month);  ///< The last month covered, yyyyMM; below 1 when never bought.
  FIELD(2, Repeated<int32_t>, arr_buy_date);       ///< One per purchase; null counts as none.
  FIELD(3, Required<int32_t>, can_get_reward_num);

  int card_sort_id = 0;  ///< 1 normal, 2 plus.
  bool haveCard = false;
  int pass_day = 0;
  int remain_day = 0;
  DateTime ExpireTime;  ///< The first day of the month after `expire_year_month`.
  Ref<entity::VoucherMallBase> baseinfo;

  /// The card's gold per day; `next` asks for the amount after one more purchase. 0 for a plus card while the
  /// server has given no amounts.
  int get_moshi_num(bool next) const;
  /// The plus card can be renewed now.
  bool can_xufei() const;
  /// The plus card's level.
  int get_level() const;

 private:
  int BuyCount() const;
};

struct C2M_MONTHCARD_GET_INFO : IPBData {
  MESSAGE(C2M_MONTHCARD_GET_INFO);
};

struct M2C_MONTHCARD_GET_INFO : IPBData {
  MESSAGE(M2C_MONTHCARD_GET_INFO);
  FIELD(1, Required<Ref<month_card_info>>, normal);
  FIELD(2, Required<Ref<month_card_info>>, plus);
  FIELD(3, Required<int32_t>, normal_gold);
  FIELD(4, Repeated<int32_t>, plus_gold);  ///< By card level from 1.
  FIELD(5, Required<int32_t>, plus_xufei_day);
};

struct C2M_MONTHCARD_GET_REWARD : IPBData {
  MESSAGE(C2M_MONTHCARD_GET_REWARD);
  FIELD(1, Required<int32_t>, is_plus);
};

struct M2C_MONTHCARD_GET_REWARD : IPBData {
  MESSAGE(M2C_MONTHCARD_GET_REWARD);
  FIELD(1, Required<int32_t>, add_gold_num);
};

/// A count and its gold.
struct gold_info : IPBData {
  RECORD(gold_info);
  FIELD(1, Required<int32_t>, num);
  FIELD(2, Required<int32_t>, gold);
};

}  // namespace dravik::PackMonthCard

// The field tables of these records are built once, in charge_messages.cpp.
// clang-format off
#define DRAVIK_CHARGE_MESSAGES_RECORDS(R)                     \
  R(dravik::PackVoucherMall::VoucherMallInfo)                 \
  R(dravik::PackVoucherMall::C2M_VOUCHER_MALL_MAIN)           \
  R(dravik::PackVoucherMall::M2C_VOUCHER_MALL_MAIN)           \
  R(dravik::PackVoucherMall::M2C_VOUCHER_MALL_UPDATE)         \
  R(dravik::PackVoucherMall::C2M_FIRST_VOUCHER_AWARD)         \
  R(dravik::PackVoucherMall::M2C_FIRST_VOUCHER_INFO)          \
  R(dravik::PackVoucherAchieve::VoucherDetail)                \
  R(dravik::PackVoucherAchieve::C2M_VOUCHER_ACHIEVE_MAIN)     \
  R(dravik::PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN)     \
  R(dravik::PackVoucherAchieve::C2M_VOUCHER_ACHIEVE_REWARD)   \
  R(dravik::PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_REWARD)   \
  R(dravik::PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_UPDATE)   \
  R(dravik::PackVoucherAchieve::C2M_VOUCHER_ACHIEVE_GET_HERO) \
  R(dravik::PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_GET_HERO) \
  R(dravik::PackGoldBag::C2M_GOLD_BAG_INFO)                   \
  R(dravik::PackGoldBag::M2C_GOLD_BAG_INFO)                   \
  R(dravik::PackGoldBag::C2M_GET_GOLD_BAG_AWARD)              \
  R(dravik::PackGoldBag::M2C_GET_GOLD_BAG_AWARD)              \
  R(dravik::PackGoldBag::M2C_USE_GOLD_BAG_EQUIP)              \
  R(dravik::PackMonthCard::month_card_info)                   \
  R(dravik::PackMonthCard::C2M_MONTHCARD_GET_INFO)            \
  R(dravik::PackMonthCard::M2C_MONTHCARD_GET_INFO)            \
  R(dravik::PackMonthCard::C2M_MONTHCARD_GET_REWARD)          \
  R(dravik::PackMonthCard::M2C_MONTHCARD_GET_REWARD)          \
  R(dravik::PackMonthCard::gold_info)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CHARGE_MESSAGES_RECORDS);
