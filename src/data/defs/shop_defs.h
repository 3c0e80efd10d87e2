/*
 * Holds the numbers behind everything that is sold or handed out: shops, gift packs, store
 * products, month cards, funds, rewarded adverts and the virtual items for paid services. The
 * entries are independent constants; a product is described by combining a kind, a limit and an
 * item id taken from the matching namespace. Several lists use the same small integers with
 * different meanings, and the compiler can't tell them apart because they share one type. Where a
 * list has BEGIN and END, both are valid members of it.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Shops: currencies, shop kinds, refresh and limits.
namespace ShopDefs {
// BEGIN equals the first currency and SHOP_MONEY_TYPE_END equals the last, so a loop has to run
// while the value is less than or equal to END. With a strict comparison SHOP_MONEY_TYPE_SEED,
// which is 6, would be skipped.
inline constexpr int32_t SHOP_MONEY_TYPE_BEGIN = 1;
inline constexpr int32_t SHOP_MONEY_TYPE_GOLD = 1;
inline constexpr int32_t SHOP_MONEY_TYPE_SILVER = 2;
inline constexpr int32_t SHOP_MONEY_TYPE_HONOUR = 3;
inline constexpr int32_t SHOP_MONEY_TYPE_GROW_UP = 4;
inline constexpr int32_t SHOP_MONEY_TYPE_COURSE = 5;
inline constexpr int32_t SHOP_MONEY_TYPE_SEED = 6;

// The currencies GROW_UP, COURSE and SEED (types 4, 5 and 6) have an item id of the same name,
// while gold, silver and honour have none in this list. The item ids do not follow the order of
// the types, so map each one explicitly.
inline constexpr int32_t SHOP_EQUIP_ID_GROW_UP = 21010115;
inline constexpr int32_t SHOP_EQUIP_ID_COURSE = 21010107;
inline constexpr int32_t SHOP_EQUIP_ID_SEED = 21010344;
// Must move together with the last currency: adding a type 7 without raising this value would
// leave it outside the valid range.
inline constexpr int32_t SHOP_MONEY_TYPE_END = 6;

inline constexpr int32_t SHOP_TYPE_BEGIN = 1;
inline constexpr int32_t SHOP_TYPE_BASIC = 1;
inline constexpr int32_t SHOP_TYPE_RAND = 2;
inline constexpr int32_t SHOP_TYPE_EXCHANGE = 3;
// The seed kinds are the basic and random kinds plus 3: 1 becomes 4 and 2 becomes 5.
// SHOP_TYPE_EXCHANGE has no such partner, since 3 plus 3 gives 6, which is beyond SHOP_TYPE_END.
inline constexpr int32_t SHOP_TYPE_BASIC_SEED = 4;
inline constexpr int32_t SHOP_TYPE_RAND_SEED = 5;
inline constexpr int32_t SHOP_TYPE_END = 5;

// 86400 is 24 * 60 * 60, the number of seconds in one day.
inline constexpr int32_t SHOP_RAND_CD = 86400;
inline constexpr int32_t SHOP_DAILY_FRESH_NUM = 6;
inline constexpr int32_t SHOP_RAND_MAX_NUM = 8;

// Zero is a real limit here, so a record that was never filled in reads as limited by day. The
// numbers also differ from the BUY_TYPE ids of GiftDefs: 1 means forever for a shop item but one
// day for a gift pack.
inline constexpr int32_t SHOP_LIMIT_DAY = 0;
inline constexpr int32_t SHOP_LIMIT_FOREVER = 1;
inline constexpr int32_t SHOP_LIMIT_WEEK = 2;
inline constexpr int32_t SHOP_LIMIT_MONTH = 3;

inline constexpr int32_t REFRESH_STORE_HONOR = 500;
// This and the next constant identify particular shops. They are not shop kinds, which end at 5.
inline constexpr int32_t BUILDINGS_COIN_SHOP_ID = 33;
inline constexpr int32_t BUILDINGS_IRON_SHOP_ID = 34;
}  // namespace ShopDefs

/// Gift packs: payment sorts, purchase-limit periods, gift kinds, fixed gift ids.
namespace GiftDefs {
// Continues the gift kinds that run from GIFT_SORT_ID_FOR_NORMAL (0) to GIFT_SORT_ID_FOR_ACTIVITY
// (5), so 6 is taken and the next free kind is 7.
inline constexpr int32_t GIFT_SORT_ID_FOR_PEROID_ACTIVITY = 6;
// The two payment sorts form a list of their own despite the similar name. The value 1 means
// paying with gold here, but GIFT_SORT_ID_FOR_TUPO among the gift kinds.
inline constexpr int32_t SORT_ID_FOR_USE_GOLD = 1;
inline constexpr int32_t SORT_ID_FOR_USE_MONEY = 2;

inline constexpr int32_t BUY_TYPE_ID_FOR_NONE = 0;
inline constexpr int32_t BUY_TYPE_ID_FOR_ONE_DAY = 1;
inline constexpr int32_t BUY_TYPE_ID_FOR_ONE_WEEK = 2;
/// Despite its name, the gift table limits a pack of this kind by the calendar year: its count starts again on
/// 1 January.
inline constexpr int32_t BUY_TYPE_ID_FOR_ONE_MONTH = 3;
inline constexpr int32_t BUY_TYPE_ID_FOR_FOREVER = 4;
// The activity limits are separate from the calendar ones: a pack limited to one day within an
// activity is 5, not BUY_TYPE_ID_FOR_ONE_DAY. Code that handles daily limits has to consider both.
inline constexpr int32_t BUY_TYPE_ID_FOR_ACTIVITY_ONE_DAY = 5;
inline constexpr int32_t BUY_TYPE_ID_FOR_ACTIVITY_TOTAL = 6;
inline constexpr int32_t BUY_TYPE_ID_FOR_ACTIVITY_OPEN = 7;

inline constexpr int32_t GIFT_SORT_ID_FOR_NORMAL = 0;
inline constexpr int32_t GIFT_SORT_ID_FOR_TUPO = 1;
inline constexpr int32_t GIFT_SORT_ID_FOR_EQUIP = 2;
inline constexpr int32_t GIFT_SORT_ID_FOR_CREATEUSER = 3;
inline constexpr int32_t GIFT_SORT_ID_FOR_OTHER = 4;
inline constexpr int32_t GIFT_SORT_ID_FOR_ACTIVITY = 5;

inline constexpr int32_t GIFT_ID_FOR_DIY_S_HERO = 50;
inline constexpr int32_t GIFT_ID_FOR_CREATEUSER = 40;
inline constexpr int32_t GIFT_ID_FOR_GET_BAODI_S_HERO = 49;
inline constexpr int32_t GIFT_ID_FOR_MOSHI_TEHUI = 59;
inline constexpr int32_t GIFT_ID_FOR_BUY_TOTAL_REWARD = 155;

inline constexpr int32_t BUY_TOTAL_NUM_FOR_REWARD = 10;
// Despite the shared prefix this is an item id and not a count; the number of purchases is the
// constant above it.
inline constexpr int32_t BUY_TOTAL_NUM_FOR_REWARD_EQUIP_ID = 21010345;

// Only the server fills this.
inline constexpr std::nullptr_t DIY_GIFT_S_HERO_IDS = nullptr;
}  // namespace GiftDefs

/// Personalised gift triggers.
namespace DiyGiftDefs {
inline constexpr int32_t TRIGGER_SORT_ID_PASS_TOLLGATE = 1;
// The digit in the name is not the value: TYPE1 is 2 and TYPE2 is 3, because passing a tollgate
// already holds 1.
inline constexpr int32_t TRIGGER_SORT_ID_HERO_GET_TYPE1 = 2;
inline constexpr int32_t TRIGGER_SORT_ID_HERO_GET_TYPE2 = 3;
inline constexpr int32_t TRIGGER_SORT_ID_BATTLE_FAIL = 4;
}  // namespace DiyGiftDefs

/// Store products: sorts, order and first-purchase states, fixed product ids.
namespace VoucherMallDefs {
inline constexpr int32_t VOUCHER_MALL_SORT_NORMAL = 0;
inline constexpr int32_t VOUCHER_MALL_SORT_MONTH_CARD_NORMAL = 1;
inline constexpr int32_t VOUCHER_MALL_SORT_MONTH_CARD_PLUS = 2;
inline constexpr int32_t VOUCHER_MALL_SORT_GIFT = 3;
inline constexpr int32_t VOUCHER_MALL_SORT_LANTU = 4;
inline constexpr int32_t VOUCHER_MALL_SORT_DIY_GIFT = 5;
inline constexpr int32_t VOUCHER_MALL_SORT_DIY_S_HERO = 6;
inline constexpr int32_t VOUCHER_MALL_SORT_FUND = 7;

inline constexpr int32_t VOUCHER_MALL_SHOW_TYPE_NORMAL = 0;
inline constexpr int32_t ORDER_STATE_NO_REWARD = 0;
inline constexpr int32_t ORDER_STATE_REWARDED = 1;

// The status has three steps: nothing yet, ready to claim, claimed. A nonzero test would treat a
// reward still waiting at 1 as already given, so compare with VOUCHER_FIRST_STATUS_HAS_AWARD.
inline constexpr int32_t VOUCHER_FIRST_STATUS_NONE = 0;
inline constexpr int32_t VOUCHER_FIRST_STATUS_CAN_AWARD = 1;
inline constexpr int32_t VOUCHER_FIRST_STATUS_HAS_AWARD = 2;
// Product ids and product sorts are different numbers for the same card. The normal month card is
// product 100 with sort 1, the plus card is product 101 with sort 2, and LANTU is product 102 with
// sort 4.
inline constexpr int32_t VOUCHER_MONTH_CARD_ID = 100;
inline constexpr int32_t VOUCHER_MONTH_CARD_PLUS_ID = 101;
inline constexpr int32_t VOUCHER_LANTU_ID = 102;
}  // namespace VoucherMallDefs

/// Spending milestones.
namespace VoucherAchieveDefs {
inline constexpr int32_t STATUS_NOI_FINISH = 0;
inline constexpr int32_t STATUS_NOI_AWARD = 1;
inline constexpr int32_t STATUS_HAS_AWARD = 2;
// 604800 is 7 * 86400, the number of seconds in a week.
inline constexpr int32_t ACTIVITY_DURTION = 604800;

inline constexpr int32_t AWARD_HERO_ID = 11316;
inline constexpr int32_t EXCLUDE_HERO_ID = 11417;
inline constexpr int32_t TARGET_SCORE = 100;

// Both ends are inclusive, so the seven milestones are visited by counting from 1 while the value
// is at most SORT_ID_END.
inline constexpr int32_t SORT_ID_BEGIN = 1;
inline constexpr int32_t SORT_ID_VOUCHER_GET_GOLD = 1;
inline constexpr int32_t SORT_ID_HAVE_MONTH_CARD_PLUS = 2;
inline constexpr int32_t SORT_ID_BUY_GIFT_PACK = 3;
inline constexpr int32_t SORT_ID_COST_GOLD_EVERYDAY = 4;
inline constexpr int32_t SORT_ID_PASS_CHAPTER = 5;
inline constexpr int32_t SORT_ID_BIG_TEMPLE_LEVEL = 6;
inline constexpr int32_t SORT_ID_LOGIN_EVERYDAY = 7;
inline constexpr int32_t SORT_ID_END = 7;
}  // namespace VoucherAchieveDefs

/// Month cards.
namespace MonthCardDefs {
inline constexpr int32_t PLUS_MONTH_CARD_XUFEI_DAY_NUM = 25;
// Each item id is paired with the amount that follows it: 3 of the first item and 240 of the
// second. Changing an id without its amount would hand out the wrong quantity.
inline constexpr int32_t DAY_ADD_EQUIP_ID_1 = 21011704;
inline constexpr int32_t DAY_ADD_EQUIP_ID_1_NUM = 3;
inline constexpr int32_t DAY_ADD_EQUIP_ID_2 = 21010021;
inline constexpr int32_t DAY_ADD_EQUIP_ID_2_NUM = 240;
}  // namespace MonthCardDefs

/// Growth funds.
namespace FundDefs {
inline constexpr int32_t FUND_SORT_ID_FOR_GROW_UP = 1;
inline constexpr int32_t FUND_SORT_ID_FOR_DEVELOP = 2;
// Fund kinds and fund tasks both use 1 and 2, so a bare number does not show which of the two it
// is.
inline constexpr int32_t FUND_TASK_ID_FOR_TOLLGATE = 1;
inline constexpr int32_t FUND_TASK_ID_FOR_TEMPLE = 2;
}  // namespace FundDefs

/// The gold bag: what it gives a day.
namespace GoldBagDefs {
inline constexpr int32_t SINGLE_DAY_GOLD = 30;
}  // namespace GoldBagDefs

/// Reward configurations.
namespace RewardConfDefs {
inline constexpr int32_t REWARD_CONF_SORT_ID_FIRST_VOUCHER = 1;
inline constexpr int32_t REWARD_CONF_SORT_ID_TOLLGATE = 201;
inline constexpr int32_t REWARD_CONF_SORT_ID_ARENA = 202;
inline constexpr int32_t REWARD_CONF_SORT_ID_BABEL = 203;
// The five element entries follow the order HUO, SHUI, MU, GUANG, AN, from 204 to 208. The
// per-element buffer kinds in BufferDefs keep the same order.
inline constexpr int32_t REWARD_CONF_SORT_ID_HUO = 204;
inline constexpr int32_t REWARD_CONF_SORT_ID_SHUI = 205;
inline constexpr int32_t REWARD_CONF_SORT_ID_MU = 206;
inline constexpr int32_t REWARD_CONF_SORT_ID_GUANG = 207;
inline constexpr int32_t REWARD_CONF_SORT_ID_AN = 208;
}  // namespace RewardConfDefs

/// Rewarded adverts: advert networks, cool-down and daily limit, reward kinds.
namespace AdDefs {
// The views point at string literals, which live as long as the program. Comparison is exact and
// case-sensitive, so "Google" does not match "google".
inline constexpr std::string_view AD_TYPE_ID_FOR_GOOGLE = "google";
inline constexpr std::string_view AD_TYPE_ID_FOR_FB = "fb";
inline constexpr std::string_view AD_TYPE_ID_FOR_ENGINE = "engine";
inline constexpr int32_t WATCH_AD_CD_SECONDS = 600;
inline constexpr int32_t WATCH_AD_DAY_LIMIT = 3;

inline constexpr int32_t AD_REWARD_TYPE_FOR_ONE = 1;
// This 2 is a kind of reward, not an amount. The number of times it stands for is
// AD_REWARD_TIMES_FOR_TEN.
inline constexpr int32_t AD_REWARD_TYPE_FOR_TEN = 2;
inline constexpr int32_t AD_REWARD_TIMES_FOR_TEN = 10;
}  // namespace AdDefs

/// Virtual item ids, one per paid service.
namespace PlatformDefs {
inline constexpr int32_t EQUIP_ID_FOR_GET_HERO = 9000001;
inline constexpr int32_t EQUIP_ID_FOR_ZHENRONG_KUOCHONG = 9000002;
inline constexpr int32_t EQUIP_ID_FOR_BUILDINGS_BUILD = 9000003;
inline constexpr int32_t EQUIP_ID_FOR_BUILDINGS_UP_LEVEL = 9000004;
inline constexpr int32_t EQUIP_ID_FOR_BUILDINGS_CD_SPEED_UP = 9000005;
inline constexpr int32_t EQUIP_ID_FOR_TOLLGATE_REVIVE = 9000006;
inline constexpr int32_t EQUIP_ID_FOR_LIANJIN_HOUSE_CD_SPEED_UP = 9000007;
inline constexpr int32_t EQUIP_ID_FOR_COLLEGE_CD_SPEED_UP = 9000008;
inline constexpr int32_t EQUIP_ID_FOR_LIANJIN_HOUSE_YANJIU = 9000009;
inline constexpr int32_t EQUIP_ID_FOR_LIANJIN_HOUSE_ZHIZAO = 9000010;
inline constexpr int32_t EQUIP_ID_FOR_COLLEGE_STUDY = 9000011;
inline constexpr int32_t EQUIP_ID_FOR_HERO_UP_LEVEL = 9000012;
inline constexpr int32_t EQUIP_ID_FOR_HERO_TUPO = 9000013;
inline constexpr int32_t EQUIP_ID_FOR_GANG_CREATE = 9000014;
inline constexpr int32_t EQUIP_ID_FOR_GANG_CHANGE_BADGE = 9000015;
inline constexpr int32_t EQUIP_ID_FOR_DAILY_TASK_CD = 9000016;
inline constexpr int32_t EQUIP_ID_FOR_DAILY_SIGN = 9000017;
inline constexpr int32_t EQUIP_ID_FOR_DAXUE_CD_SPEED_UP = 9000018;
// The number 9000019 is not assigned. The order also differs from LIANJIN_HOUSE: there YANJIU
// comes before ZHIZAO (9000009, 9000010), here it comes after (9000020, 9000021).
inline constexpr int32_t EQUIP_ID_FOR_DAXUE_ZHIZAO = 9000020;
inline constexpr int32_t EQUIP_ID_FOR_DAXUE_YANJIU = 9000021;
inline constexpr int32_t EQUIP_ID_FOR_BUY_GIFT = 9000022;
inline constexpr int32_t EQUIP_ID_FOR_BUY_EXTRA_ADD_EQUIP = 9000023;
inline constexpr int32_t EQUIP_ID_FOR_LANTU_MANDUAN = 9000024;
inline constexpr int32_t EQUIP_ID_FOR_ACTIVITY_SIGN = 9000025;
inline constexpr int32_t EQUIP_ID_FOR_GET_EQUIP = 9000026;
inline constexpr int32_t EQUIP_ID_FOR_UNLOCK_ISLAND_TEAM = 9000027;
inline constexpr int32_t EQUIP_ID_FOR_ADD_GROW_FRUIT_CAPACITY = 9000028;
inline constexpr int32_t EQUIP_ID_FOR_RESET_HERO_STAR_SIGN = 9000029;
inline constexpr int32_t EQUIP_ID_FOR_SET_GANG_DATA = 9000030;
}  // namespace PlatformDefs

}  // namespace dravik
