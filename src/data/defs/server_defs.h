/*
 * Gives names to the numbers and placeholders that belong to the server side: regions, results of
 * calls between servers, scene object kinds and the ids written to two logs. It is made of
 * constants alone, so there is no call order and no shared state to protect. Each namespace
 * numbers its entries on its own, which means that the same integer stands for different things in
 * different namespaces. A bare number from a log can therefore be read back only when it is known
 * which log it came from.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// The server regions.
namespace ServerDefs {
// Only the server fills these.
inline constexpr std::nullptr_t cn_android = nullptr;
// The type std::nullptr_t keeps the region's name usable in code while carrying no data. The
// constant converts to a null pointer of any type and compares equal to nullptr, but it can't be
// dereferenced or used in arithmetic, so code that treats a region as a record does not compile.
inline constexpr std::nullptr_t cn_ios = nullptr;
inline constexpr std::nullptr_t cn_yyb = nullptr;
inline constexpr std::nullptr_t ouzhou = nullptr;
inline constexpr std::nullptr_t beimei = nullptr;
inline constexpr std::nullptr_t beimei_new = nullptr;
inline constexpr std::nullptr_t nanmei = nullptr;
inline constexpr std::nullptr_t dongnanya = nullptr;
inline constexpr std::nullptr_t riben = nullptr;
inline constexpr std::nullptr_t hanguo = nullptr;
}  // namespace ServerDefs

/// Results of calls between servers.
namespace RpcDefs {
// Success is zero, so testing the code as a boolean gives the reverse of what it may suggest: a
// true value means an error. Compare with the constant instead.
inline constexpr int32_t RPC_RSP_CODE_ID_OK = 0;
inline constexpr int32_t RPC_RSP_CODE_ID_ERR_COMMON = 1;
}  // namespace RpcDefs

/// Kinds of the server's scene objects.
namespace AoiObjectType {
// The kinds start at 1, so a zero-initialised field matches neither a player nor a monster.
inline constexpr int32_t AOI_OBJECT_TYPE_ID_PLAYER = 1;
inline constexpr int32_t AOI_OBJECT_TYPE_ID_MONSTER = 2;
}  // namespace AoiObjectType

/// Service ids of the server's spending log.
namespace DbLogDefs {
// The ids run from 1 to 32 without a gap, and the next free one is 33. Log entries hold the number
// and not the name, so renumbering an entry would make older records read as a different service.
// Add new services at the end.
inline constexpr int32_t SERVICE_ID_FOR_GET_HERO_FOR_ONE_HERO = 1;
inline constexpr int32_t SERVICE_ID_FOR_GET_HERO_FOR_TEN_HERO = 2;
// PlatformDefs covers many of the same services with virtual item ids, but the two lists do not
// run in step. This service is 3 here and 9000002 there, because the one-hero and ten-hero draws
// have two ids here and share EQUIP_ID_FOR_GET_HERO there. Convert by name, not by adding a base.
inline constexpr int32_t SERVICE_ID_FOR_ZHENRONG_KUOCHONG = 3;
inline constexpr int32_t SERVICE_ID_FOR_SHOP_REFRESH = 4;
inline constexpr int32_t SERVICE_ID_FOR_SHOP_BUY = 5;
inline constexpr int32_t SERVICE_ID_FOR_BUILDINGS_BUILD = 6;
inline constexpr int32_t SERVICE_ID_FOR_BUILDINGS_UP_LEVEL = 7;
inline constexpr int32_t SERVICE_ID_FOR_BUILDINGS_CD_SPEED_UP = 8;
inline constexpr int32_t SERVICE_ID_FOR_ARENA_REFRESH = 9;
inline constexpr int32_t SERVICE_ID_FOR_PACKAGE_EXTEND = 10;
inline constexpr int32_t SERVICE_ID_FOR_TOLLGATE_REVIVE = 11;
// LIANJIN_HOUSE and DAXUE both have a YANJIU and a ZHIZAO service, with separate ids: 12 and 13
// here, 22 and 23 for DAXUE. A total over one kind of work has to add up both.
inline constexpr int32_t SERVICE_ID_FOR_LIANJIN_HOUSE_YANJIU = 12;
inline constexpr int32_t SERVICE_ID_FOR_LIANJIN_HOUSE_ZHIZAO = 13;
inline constexpr int32_t SERVICE_ID_FOR_COLLEGE_STUDY = 14;
inline constexpr int32_t SERVICE_ID_FOR_HERO_UP_LEVEL = 15;
inline constexpr int32_t SERVICE_ID_FOR_HERO_TUPO = 16;
inline constexpr int32_t SERVICE_ID_FOR_GANG_CREATE = 17;
inline constexpr int32_t SERVICE_ID_FOR_FOR_GANG_CHANGE_BADGE = 18;
inline constexpr int32_t SERVICE_ID_FOR_DAILY_TASK_CD = 19;
inline constexpr int32_t SERVICE_ID_FOR_CHANGE_NICK = 20;
inline constexpr int32_t SERVICE_ID_FOR_DAILY_SIGN = 21;
inline constexpr int32_t SERVICE_ID_FOR_DAXUE_YANJIU = 22;
inline constexpr int32_t SERVICE_ID_FOR_DAXUE_ZHIZAO = 23;
inline constexpr int32_t SERVICE_ID_FOR_GIFT_BUY = 24;
inline constexpr int32_t SERVICE_ID_FOR_BUY_EXTRA_ADD_EQUIP = 25;
inline constexpr int32_t SERVICE_ID_FOR_LANTU_MAINDUAN = 26;
inline constexpr int32_t SERVICE_ID_FOR_ACTIVITY_SIGN = 27;
// Drawing equipment is logged apart from drawing heroes, again with one id for a single draw and
// another for ten. A report on all draws has to take 1, 2, 28 and 29 together.
inline constexpr int32_t SERVICE_ID_FOR_GET_EQUIP_FOR_ONE_EQUIP = 28;
inline constexpr int32_t SERVICE_ID_FOR_GET_EQUIP_FOR_TEN_EQUIP = 29;
inline constexpr int32_t SERVICE_ID_FOR_ADD_GROW_FRUIT_CAPACITY = 30;
inline constexpr int32_t SERVICE_ID_FOR_RESET_HERO_STAR_SIGN = 31;
inline constexpr int32_t SERVICE_ID_FOR_SET_GANG_DATA = 32;
}  // namespace DbLogDefs

/// Operation ids of the server's item trace log.
namespace ChEquipTraceLogDefs {
// These numbers are independent of those in DbLogDefs even where the action has the same name.
// SHOP_BUY, for instance, is 10 here and 5 there, and PACKAGE_EXTEND is 3 here and 10 there.
// Passing an id from one list to the other log would compile without complaint, since both are
// plain int32_t, and record the wrong action.
inline constexpr int32_t EQUIP_TRACE_OP_ID_EQUIP_CHIP_MIX = 1;
inline constexpr int32_t EQUIP_TRACE_OP_ID_SALE_EQUIP = 2;
inline constexpr int32_t EQUIP_TRACE_OP_ID_PACKAGE_EXTEND = 3;
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_TUPO = 4;
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_TUJIAN_STAR_AWARD = 5;
// The tollgate drop, its GQ reward, the raid and the event GQ reward have separate ids (6, 7, 20
// and 32), so a query for items from tollgates has to name them one by one.
inline constexpr int32_t EQUPI_TRACE_OP_ID_TOLLGATE_DROP = 6;
inline constexpr int32_t EQUPI_TRACE_OP_ID_TOLLGATE_REWARD_GQ = 7;
inline constexpr int32_t EQUIP_TRACE_OP_ID_REWARD = 8;
inline constexpr int32_t EQUIP_TRACE_OP_ID_SHOP_REFRESH = 9;
inline constexpr int32_t EQUIP_TRACE_OP_ID_SHOP_BUY = 10;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BUILDINGS_BUILD = 11;
inline constexpr int32_t EQUIP_TRACE_OP_ID_EQUIP_FUNCTIOIN = 12;
inline constexpr int32_t EQUIP_TRACE_OP_ID_FIGHT_JUANZHOU_USE = 13;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BUILDINGS_CD_SPEED_UP = 14;
// ZHIZAO in this house has three operations: LOSE is 15, GET is 16 and RETURN is 19. The last one
// does not follow the others directly, so a range from 15 to 16 leaves it out.
inline constexpr int32_t EQUIP_TRACE_OP_ID_LIAN_JIN_HOUSE_ZHIZAO_LOSE = 15;
inline constexpr int32_t EQUIP_TRACE_OP_ID_LIAN_JIN_HOUSE_ZHIZAO_GET = 16;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ARENA_REFRESH = 17;
inline constexpr int32_t EQUIP_TRACE_OP_ID_GIFT_EQUIP = 18;
inline constexpr int32_t EQUIP_TRACE_OP_ID_LIAN_JIN_HOUSE_ZHIZAO_RETURN = 19;
inline constexpr int32_t EQUPI_TRACE_OP_ID_TOLLGATE_RAID = 20;
inline constexpr int32_t EQUIP_TRACE_OP_ID_LEVEL_UP = 21;
inline constexpr int32_t EQUIP_TRACE_OP_ID_PEERAGE_TASK = 22;
// Signing in is spread over four ids: this one, DAILY_SIGN (36), ACTIVITY_SIGN (57) and
// USE_EQUIP_ACTIVITY_SIGN (89). They are not interchangeable when tracing where an item came from.
inline constexpr int32_t EQUIP_TRACE_OP_ID_SIGN = 23;
inline constexpr int32_t EQUIP_TRACE_OP_ID_TOLLGATE_REVIVE = 24;
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_UP_LEVEL = 25;
inline constexpr int32_t EQUIP_TRACE_OP_ID_COLLEGE_STUDY = 26;
// The values are not in line order here: 29 stands before 28, and 27 is not assigned. Look at the
// numbers, not at the position, when choosing a free id.
inline constexpr int32_t EQUIP_TRACE_OP_ID_GANG_BOSS_TIMES = 29;
// One id serves hero draws here, while DbLogDefs separates single and tenfold draws. The size of a
// draw can't be told from this id. A draw gained by viewing an advert has its own id, 79.
inline constexpr int32_t EQUIP_TRACE_OP_ID_GET_HERO = 28;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ARENA_FIRST_REWARD = 30;
inline constexpr int32_t EQUIP_TRACE_OP_ID_DAILY_TASK = 31;
inline constexpr int32_t EQUPI_TRACE_OP_ID_TOLLGATE_REWARD_EVENT_GQ = 32;
inline constexpr int32_t EQUIP_TRACE_OP_ID_CH_RENAME = 33;
inline constexpr int32_t EQUIP_TRACE_OP_ID_AD = 34;
inline constexpr int32_t EQUIP_TRACE_OP_ID_FIRST_VOUCHER = 35;
inline constexpr int32_t EQUIP_TRACE_OP_ID_DAILY_SIGN = 36;
inline constexpr int32_t EQUIP_TRACE_OP_ID_TOPLIST = 37;
inline constexpr int32_t EQUIP_TRACE_OP_ID_WORLD_BOSS = 38;
inline constexpr int32_t EQUIP_TRACE_OP_ID_RISK_WAY = 39;
inline constexpr int32_t EQUIP_TRACE_OP_ID_TIME_REWARD = 40;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BABEL = 41;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BUY_GIFT = 42;
inline constexpr int32_t EQUIP_TRACE_OP_ID_COLLECT_PICTURE_REWARD = 43;
inline constexpr int32_t EQUIP_TRACE_OP_ID_UPGRADE_STAR = 44;
// Exchanging pieces is recorded by what comes out: 45 for fruit, 48 for grow fruit and 83 for a
// hero seed.
inline constexpr int32_t EQUIP_TRACE_OP_ID_PIECE_TO_FRUIT = 45;
inline constexpr int32_t EQUIP_TRACE_OP_ID_LANTU = 46;
inline constexpr int32_t EQUIP_TRACE_OP_ID_EXCHANGE = 47;
inline constexpr int32_t EQUIP_TRACE_OP_ID_PIECE_TO_GROW_FRUIT = 48;
inline constexpr int32_t EQUIP_TRACE_OP_ID_EVENT_USE_EQUIP_CHANGE = 49;
inline constexpr int32_t EQUIP_TRACE_OP_ID_PRODUCE_ADD_EXTRA = 50;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BABEL_RESET_REWARD = 51;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BUCHANGE = 52;
inline constexpr int32_t EQUIP_TRACE_OP_ID_LANTU_CHANGE_EQUIP_REWARD = 53;
inline constexpr int32_t EQUIP_TRACE_OP_ID_DIY_GIFT = 54;
inline constexpr int32_t EQUIP_TRACE_OP_ID_VOUCHER_MALL = 55;
inline constexpr int32_t EQUIP_TRACE_OP_ID_SCORE_AWARD = 56;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ACTIVITY_SIGN = 57;
inline constexpr int32_t EQUIP_TRACE_OP_ID_POINT_RANK_AWARD = 58;
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_POOL_STAMP_AWARD = 59;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ARENA_OVE_DAY = 60;
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_SKILL_UPGRADE = 61;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ACTIVITY_TOLLGATE_CHAPTER = 62;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ACTIVITY_TOLLGATE_RANK = 63;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ARENA = 64;
inline constexpr int32_t EQUIP_TRACE_OP_ID_LIAN_JIN_HOUSE_YANJIU = 65;
inline constexpr int32_t EQUIP_TRACE_OP_ID_DAXUE_YANJIU = 66;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BUILDINGS_UPLEVEL = 67;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BUILDINGS_COLLECT = 68;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BABEL_RESTORE_LAY = 69;
inline constexpr int32_t EQUIP_TRACE_OP_ID_FIGHT_ERROR = 70;
inline constexpr int32_t EQUIP_TRACE_OP_ID_WATCH_TOWER = 71;
inline constexpr int32_t EQUIP_TRACE_OP_ID_GET_EQUIP = 72;
inline constexpr int32_t EQUIP_TRACE_OP_ID_CHAMPION_SHIP_DAY_WIN_TIME = 73;
inline constexpr int32_t EQUIP_TRACE_OP_ID_CHAMPION_SHIP_WIN = 74;
inline constexpr int32_t EQUIP_TRACE_OP_ID_FRIEND_NUMS_AWARD = 75;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ISLAND_EXPLORE_AWARD = 76;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ISLAND_EXPLORE_HELP_AWARD = 77;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ACTIVATION_CODE = 78;
inline constexpr int32_t EQUIP_TRACE_OP_ID_GET_HERO_VIEW_AD = 79;
inline constexpr int32_t EQUIP_TRACE_OP_ID_FUND_AWARD = 80;
inline constexpr int32_t EQUIP_TRACE_OP_ID_ADVENTURE = 81;
inline constexpr int32_t EQUIP_TRACE_OP_ID_EVENT_ADD_CHALLENGE = 82;
inline constexpr int32_t EQUIP_TRACE_OP_ID_PIECE_TO_HERO_SEED = 83;
inline constexpr int32_t EQUIP_TRACE_OP_ID_SKILL_RESET = 84;
inline constexpr int32_t EQUIP_TRACE_OP_ID_GANG_WAR_POINT_BOX_AWARD = 85;
inline constexpr int32_t EQUIP_TRACE_OP_ID_GIFT_BUY_TOTAL_REWARD = 86;
// A month card has one id for its reward and a second, 88, for the reward tied to buying it, so
// the two can be counted apart.
inline constexpr int32_t EQUIP_TRACE_OP_ID_MONTH_CARD_REWARD = 87;
inline constexpr int32_t EQUIP_TRACE_OP_ID_BUY_MONTH_CARD_REWARD = 88;
inline constexpr int32_t EQUIP_TRACE_OP_ID_USE_EQUIP_ACTIVITY_SIGN = 89;
inline constexpr int32_t EQUIP_TRACE_OP_ID_EQUIP_UPGRADE = 90;
inline constexpr int32_t EQUIP_TRACE_OP_ID_QUESTION = 91;
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_DECOMPOSE = 92;
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_STAR_SIGN_ACTIVE = 93;
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_STAR_SIGN_RESET = 94;
// This is the end of the unbroken run that starts at 30. A new operation takes 96, which keeps the
// run continuous.
inline constexpr int32_t EQUIP_TRACE_OP_ID_HERO_STAR_SIGN_RESET_RETURN = 95;
// Stands far from the ordinary operations, with 96 to 499 free in between. The run above can grow
// for a long time before it reaches this value.
inline constexpr int32_t EQUIP_TRACE_OP_ID_GM = 500;
}  // namespace ChEquipTraceLogDefs

}  // namespace dravik
