/*
 * Fixes the codes, limits and expiry times for operating activities, their items and conditions,
 * and gift codes. Several numberings run side by side here: activity ids, client styles, item
 * kinds, condition kinds and reward kinds. They overlap in value and share the type int32_t, so a
 * number has meaning only together with its group. Some groups have gaps, which makes a plain
 * range check too generous for them.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Activities configured on the server side.
namespace BackendActivityDefs {
inline constexpr int32_t BACKEND_ACTIVITY_SORT_ID_BEGIN = 1;
inline constexpr int32_t BACKEND_ACTIVITY_SORT_ID_HERO_POOL = 1;
inline constexpr int32_t BACKEND_ACTIVITY_SORT_ID_SIGN_1 = 2;
inline constexpr int32_t BACKEND_ACTIVITY_SORT_ID_SIGN_2 = 3;
inline constexpr int32_t BACKEND_ACTIVITY_SORT_ID_QUESTIONNAIRE = 4;
// END repeats the last code, so a loop from BEGIN has to include it. A fifth kind stays outside
// such a loop until END is raised.
inline constexpr int32_t BACKEND_ACTIVITY_SORT_ID_END = 4;

// Only the server fills these.
inline constexpr std::nullptr_t sort_id_to_map = nullptr;
inline constexpr std::nullptr_t sort_id_sign_map = nullptr;
}  // namespace BackendActivityDefs

/// Operating activities and their client styles.
namespace OpeActiveDefs {
inline constexpr int32_t OPE_ACTIVE_ID_LEVEL_GIFT = 1;
inline constexpr int32_t OPE_ACTIVE_ID_SRV_OPEN_GIFT = 2;
inline constexpr int32_t OPE_ACTIVE_ID_TUIGUANG_FULI = 3;
inline constexpr int32_t OPE_ACTIVE_ID_LIBAOMA = 4;
inline constexpr int32_t OPE_ACTIVE_ID_CARD = 5;
inline constexpr int32_t OPE_ACTIVE_ID_JIJING = 6;
inline constexpr int32_t OPE_ACTIVE_ID_LUCKY_CAT = 7;
inline constexpr int32_t OPE_ACTIVE_ID_VOUCHER_BACK_GOLD = 8;
inline constexpr int32_t OPE_ACTIVE_ID_FB_DONATE = 9;
inline constexpr int32_t OPE_ACTIVE_ID_FB_CITY = 10;
inline constexpr int32_t OPE_ACTIVE_ID_FB_GUANZHU = 11;
inline constexpr int32_t OPE_ACTIVE_ID_OPENSERV_VOUCHER = 12;

// Style ids are not activity ids. The card activity is 5 but its style is 4, while FB_DONATE is
// activity 9 and style 10, so no single offset converts one into the other. COMMON and
// VOUCHER_TOPLIST have no activity id of the same name.
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_LEV_OPENSERV = 1;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_TUIGUANG_FULI = 2;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_LIBAOMA = 3;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_CARD = 4;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_JIJING = 5;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_LUCKY_CAT = 6;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_COMMON = 7;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_VOUCHER_TOPLIST = 8;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_VOUCHER_BACK_GOLD = 9;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_FB_DONATE = 10;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_FB_CITY = 11;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_FB_GUANZHU = 12;
inline constexpr int32_t OPE_ACT_CLIENT_STYLE_ID_OPENSERV_VOUCHER = 13;
// This is a number of days, not a fourteenth style, although it follows style 13 in sequence.
inline constexpr int32_t SER_OPEN_GIFT_DAYS = 14;
}  // namespace OpeActiveDefs

/// Operating activities on the server side.
namespace OpeActivityDefs {
inline constexpr int32_t ACTIVITY_SORT_ID_FESTIVAL = 1;
inline constexpr int32_t ACTIVITY_SORT_ID_SYSTEM = 2;
inline constexpr int32_t ACTIVITY_SORT_ID_MAX = 2;

inline constexpr int32_t OPERATE_SORT_PUBLISH_ACTIVITY = 1;
inline constexpr int32_t OPERATE_SORT_PUBLISH_DISCOUNT = 2;
inline constexpr int32_t OPERATE_SORT_PUBLISH_ACTIVATION_CODE = 3;
inline constexpr int32_t OPERATE_SORT_PUBLISH_MALL = 4;

inline constexpr int32_t PRE_JOIN_ACTIVITY_EXPIRE_SEC = 90;
inline constexpr int32_t OPE_ACTIVITY_RECORD_NUM_MAX = 300;
inline constexpr int32_t OPE_ACTIVITY_TODAY_JOIN_NUM_MAX = 300;
// Read as seconds, like the 90 above, this and the three expiries after it are 12, 15, 60 and 30
// minutes.
inline constexpr int32_t OPE_ACTIVITY_CH_ENABLE_JOIN_INFO_EXPIRE = 720;
inline constexpr int32_t OPE_ACTIVITY_VOUCHER_CONSUME_EXPIRE = 900;
inline constexpr int32_t OPE_ACTIVITY_VIP_CHNUM_STAT_EXPIRE = 3600;
inline constexpr int32_t OPE_ACTIVITY_VOUCHER_TOPLIST_EXPIRE = 1800;

inline constexpr int32_t OPE_ACT_STATE_NO_CHECK = 0;
inline constexpr int32_t OPE_ACT_STATE_ALREADY_CHECK = 1;
inline constexpr int32_t OPE_ACT_STATE_ALREADY_REWARD = 2;
// The check-only states are the ordinary ones plus ten: 10 matches NO_CHECK and 11 matches
// ALREADY_CHECK. There is no such twin for ALREADY_REWARD.
inline constexpr int32_t OPE_ACT_STATE_ONLY_CHECK_NO_CHECK = 10;
inline constexpr int32_t OPE_ACT_STATE_ONLY_CHECK_ALREADY_CHECK = 11;
inline constexpr bool OPE_ACT_JOIN_DEAL_OK = true;
inline constexpr bool OPE_ACT_JOIN_DEAL_FAIL = false;

// These states are integers, unlike the bool results above. Since true converts to 1, comparing
// OPE_ACT_JOIN_DEAL_OK with GIVE_UP compiles and yields true, so the two kinds must be kept apart.
inline constexpr int32_t OPE_ACT_JOIN_DEAL_STATE_GIVE_UP = 1;
inline constexpr int32_t OPE_ACT_JOIN_DEAL_STATE_TEMP_NO_DEAL = 2;
inline constexpr int32_t OPE_ACT_ERR_JOIN_TIMES_MAX = 150;
inline constexpr int32_t OPE_ACT_ERR_JOIN_TIMES_TODAY_MAX = 60;

inline constexpr int32_t OPE_ACT_FIX_STATUS_CLOSE = 0;
inline constexpr int32_t OPE_ACT_FIX_STATUS_OPEN = 1;
inline constexpr int32_t OPE_ACT_FIX_START_ID = 5000001;
// If each start also closes the range before it, fixed activities have 800000 ids, from 5000001 to
// 5800000, and long-time ones have 199999, up to 5999999. Ids handed out beyond that would run
// into the next range.
inline constexpr int32_t OPE_ACT_FIX_LONGTIME_START_ID = 5800001;

inline constexpr int32_t SPECIAL_ACT_START_ID = 6000000;
inline constexpr bool OPE_ACT_FIX_CHECK_BEFORE_ALREADY_OPEN = true;
inline constexpr int32_t OPE_ACT_FIX_CHECK_BEFORE_ALREADY_CH_NUM = 500;
// Chances are whole parts of this base, so 2500 means 2.5 percent and 1 means 0.001 percent.
// Changing it rescales every chance that is written against it.
inline constexpr int32_t RAND_REWARD_PROBA_BASE = 100000;

// Zero is a real choice here, so a zeroed field cannot be told apart from OPEPUBLISH.
inline constexpr int32_t START_TIME_BASE_SORT_OPEPUBLISH = 0;
inline constexpr int32_t START_TIME_BASE_SORT_OPE_FIX = 1;
inline constexpr int32_t START_TIME_BASE_SORT_CH_CREATED = 2;
}  // namespace OpeActivityDefs

/// Operating activity items and conditions.
namespace OpeActivityItemDefs {
inline constexpr int32_t ACTIVITY_ITEM_SORT_ID_FOR_NORMAL_EXCHNAGE = 1;
inline constexpr int32_t ACTIVITY_ITEM_SORT_ID_FOR_SPECIAL_CONDITION = 2;

inline constexpr int32_t AE_SORT_ID_FOR_FIX_EQUIP = 1;
// Consume is 2 and charge is 3 in this group, while the AES group below has charge at 2 and
// consume at 3. Passing a code from one group to the other silently swaps the two.
inline constexpr int32_t AE_SORT_ID_FOR_PERIOD_CONSUME = 2;
inline constexpr int32_t AE_SORT_ID_FOR_PERIOD_CHARGE = 3;
inline constexpr int32_t AE_SORT_ID_FOR_NO_CONDITION = 5;
inline constexpr int32_t AE_SORT_ID_FOR_UPDATE_NOTICE = 6;
inline constexpr int32_t AE_SORT_ID_FOR_ASSIGN_PLAYER = 9;

inline constexpr int32_t AES_SORT_ID_FOR_CHARACTER_LEVEL = 1;
inline constexpr int32_t AES_SORT_ID_FOR_CHARGE = 2;
inline constexpr int32_t AES_SORT_ID_FOR_CONSUME = 3;
inline constexpr int32_t AES_SORT_ID_FOR_CHARGE_ONE = 4;
inline constexpr int32_t AES_SORT_ID_FOR_CHARGE_TOPLIST = 12;
inline constexpr int32_t AES_SORT_ID_FOR_HORSE_LEV = 13;
inline constexpr int32_t AES_SORT_ID_FOR_CH_JEWEL_LEV_TOTAL = 21;
inline constexpr int32_t AES_SORT_ID_FOR_CH_FIGHT_CAPACITY = 22;
inline constexpr int32_t AES_SORT_ID_FOR_VIP_CH_NUM = 29;
inline constexpr int32_t AES_SORT_ID_FOR_OWN_PET_NUM = 33;
inline constexpr int32_t AES_SORT_ID_FOR_VIP_LEV = 35;
// The 10 belongs to the name, not the code, which is 36. The similar name with 7 has code 43, so
// neither can be worked out from the other.
inline constexpr int32_t AES_SORT_ID_FOR_10_ZIZHI_HUANHUA = 36;
inline constexpr int32_t AES_SORT_ID_FOR_PET_FIGHT_CAPACITY = 37;
inline constexpr int32_t AES_SORT_ID_FOR_EQUIP_TUMULT_GOLD = 38;
inline constexpr int32_t AES_SORT_ID_FOR_EQUIP_TUMULT_PURPLE = 39;
inline constexpr int32_t AES_SORT_ID_FOR_RAND_DROP_EQUIP = 40;
inline constexpr int32_t AES_SORT_ID_FOR_EQUIP_JEWEL_LEV_RH = 41;
inline constexpr int32_t AES_SORT_ID_FOR_TOLLGATE_STAR_REACH = 42;
inline constexpr int32_t AES_SORT_ID_FOR_7_ZIZHI_HUANHUA = 43;
inline constexpr int32_t AES_SORT_ID_FOR_PET_XUNLIAN_TOTAL = 44;

inline constexpr int32_t AER_SORT_ID_FOR_NONE = 0;
inline constexpr int32_t AER_SORT_ID_FOR_FIX_EQUIP = 1;
inline constexpr int32_t AER_SORT_ID_FOR_RAND_EQUIP = 2;
}  // namespace OpeActivityItemDefs

/// The server's gift-code service.
namespace ActivationCodeDefs {
// The view points at a string literal, which lives as long as the program, so copies of it stay
// valid. Any comparison with this name is case-sensitive.
inline constexpr std::string_view ACTIVATION_CODE_CENTER_CALLBACK_FUNC = "callBackUseActivationCode";
inline constexpr int32_t ACTIVATION_CODE_SORT_ID_NORMAL = 1;
inline constexpr int32_t ACTIVATION_CODE_SORT_ID_NO_PREFIX = 2;
}  // namespace ActivationCodeDefs

}  // namespace dravik
