// The names of every opcode, for the logs, the choice of a connection and the look-up of a reply's record by its
// name. This is the one file that includes every feature's list.
#include "net/opcodes/activity/active_entrance.h"
#include "net/opcodes/activity/activity_open.h"
#include "net/opcodes/activity/activity_sign.h"
#include "net/opcodes/activity/activity_tollgate.h"
#include "net/opcodes/activity/event.h"
#include "net/opcodes/activity/point.h"
#include "net/opcodes/activity/score_award.h"
#include "net/opcodes/campaign/fight.h"
#include "net/opcodes/campaign/pvp_test.h"
#include "net/opcodes/campaign/riskway.h"
#include "net/opcodes/campaign/tollgate.h"
#include "net/opcodes/character.h"
#include "net/opcodes/connection.h"
#include "net/opcodes/counter.h"
#include "net/opcodes/gang/gang.h"
#include "net/opcodes/gang/gang_boss.h"
#include "net/opcodes/gang/gang_war.h"
#include "net/opcodes/guide.h"
#include "net/opcodes/heroes/collect_picture.h"
#include "net/opcodes/heroes/equip.h"
#include "net/opcodes/heroes/equip_summon.h"
#include "net/opcodes/heroes/help_hero.h"
#include "net/opcodes/heroes/hero.h"
#include "net/opcodes/heroes/package.h"
#include "net/opcodes/heroes/rune.h"
#include "net/opcodes/heroes/summon.h"
#include "net/opcodes/heroes/zhenrong.h"
#include "net/opcodes/modes/arena.h"
#include "net/opcodes/modes/babel.h"
#include "net/opcodes/modes/championship.h"
#include "net/opcodes/modes/island.h"
#include "net/opcodes/modes/score_rank.h"
#include "net/opcodes/modes/toplist.h"
#include "net/opcodes/modes/world_boss.h"
#include "net/opcodes/modes/world_boss_active.h"
#include "net/opcodes/open_func.h"
#include "net/opcodes/push.h"
#include "net/opcodes/questionnaire.h"
#include "net/opcodes/reward.h"
#include "net/opcodes/scene.h"
#include "net/opcodes/server.h"
#include "net/opcodes/settings.h"
#include "net/opcodes/shop/charge.h"
#include "net/opcodes/shop/fund.h"
#include "net/opcodes/shop/gift.h"
#include "net/opcodes/shop/shop.h"
#include "net/opcodes/social/chat.h"
#include "net/opcodes/social/friend_invite.h"
#include "net/opcodes/social/notice.h"
#include "net/opcodes/social/view_other.h"
#include "net/opcodes/system.h"
#include "net/opcodes/task/achieve.h"
#include "net/opcodes/task/daily_sign.h"
#include "net/opcodes/task/lantu.h"
#include "net/opcodes/task/sign.h"
#include "net/opcodes/task/task.h"
#include "net/opcodes/town/ad.h"
#include "net/opcodes/town/alchemy.h"
#include "net/opcodes/town/buildings.h"
#include "net/opcodes/town/college.h"
#include "net/opcodes/town/watch_tower.h"

namespace dravik {
namespace {

// Joins the features' lists into one. A list hands each of its entries to `C2S` or `S2C`, so the
// macros passed in here decide what an entry turns into, and the same lists can serve for both
// directions. A new feature needs its include above and a line here; without the line its opcodes
// would be missing from both texts below. The order is that of the lines, not of the numbers. Each
// line but the last must end in a backslash, or the macro stops there.
#define DRAVIK_ALL_OPCODES(C2S, S2C)         \
  DRAVIK_CONNECTION_OPCODES(C2S, S2C)        \
  DRAVIK_CHARACTER_OPCODES(C2S, S2C)         \
  DRAVIK_SERVER_OPCODES(C2S, S2C)            \
  DRAVIK_SCENE_OPCODES(C2S, S2C)             \
  DRAVIK_COUNTER_OPCODES(C2S, S2C)           \
  DRAVIK_SETTINGS_OPCODES(C2S, S2C)          \
  DRAVIK_NOTICE_OPCODES(C2S, S2C)            \
  DRAVIK_REWARD_OPCODES(C2S, S2C)            \
  DRAVIK_QUESTIONNAIRE_OPCODES(C2S, S2C)     \
  DRAVIK_CHAT_OPCODES(C2S, S2C)              \
  DRAVIK_GANG_OPCODES(C2S, S2C)              \
  DRAVIK_GANG_BOSS_OPCODES(C2S, S2C)         \
  DRAVIK_VIEW_OTHER_OPCODES(C2S, S2C)        \
  DRAVIK_WORLD_BOSS_OPCODES(C2S, S2C)        \
  DRAVIK_TOPLIST_OPCODES(C2S, S2C)           \
  DRAVIK_WORLD_BOSS_ACTIVE_OPCODES(C2S, S2C) \
  DRAVIK_SCORE_RANK_OPCODES(C2S, S2C)        \
  DRAVIK_ACTIVITY_TOLLGATE_OPCODES(C2S, S2C) \
  DRAVIK_HELP_HERO_OPCODES(C2S, S2C)         \
  DRAVIK_POINT_OPCODES(C2S, S2C)             \
  DRAVIK_GANG_WAR_OPCODES(C2S, S2C)          \
  DRAVIK_SYSTEM_OPCODES(C2S, S2C)            \
  DRAVIK_HERO_OPCODES(C2S, S2C)              \
  DRAVIK_TOLLGATE_OPCODES(C2S, S2C)          \
  DRAVIK_FIGHT_OPCODES(C2S, S2C)             \
  DRAVIK_EQUIP_OPCODES(C2S, S2C)             \
  DRAVIK_PACKAGE_OPCODES(C2S, S2C)           \
  DRAVIK_SUMMON_OPCODES(C2S, S2C)            \
  DRAVIK_OPEN_FUNC_OPCODES(C2S, S2C)         \
  DRAVIK_ZHENRONG_OPCODES(C2S, S2C)          \
  DRAVIK_SHOP_OPCODES(C2S, S2C)              \
  DRAVIK_WATCH_TOWER_OPCODES(C2S, S2C)       \
  DRAVIK_ARENA_OPCODES(C2S, S2C)             \
  DRAVIK_BUILDINGS_OPCODES(C2S, S2C)         \
  DRAVIK_ALCHEMY_OPCODES(C2S, S2C)           \
  DRAVIK_TASK_OPCODES(C2S, S2C)              \
  DRAVIK_COLLEGE_OPCODES(C2S, S2C)           \
  DRAVIK_RUNE_OPCODES(C2S, S2C)              \
  DRAVIK_SIGN_OPCODES(C2S, S2C)              \
  DRAVIK_GUIDE_OPCODES(C2S, S2C)             \
  DRAVIK_EVENT_OPCODES(C2S, S2C)             \
  DRAVIK_ACHIEVE_OPCODES(C2S, S2C)           \
  DRAVIK_AD_OPCODES(C2S, S2C)                \
  DRAVIK_CHARGE_OPCODES(C2S, S2C)            \
  DRAVIK_BABEL_OPCODES(C2S, S2C)             \
  DRAVIK_DAILY_SIGN_OPCODES(C2S, S2C)        \
  DRAVIK_RISKWAY_OPCODES(C2S, S2C)           \
  DRAVIK_GIFT_OPCODES(C2S, S2C)              \
  DRAVIK_LANTU_OPCODES(C2S, S2C)             \
  DRAVIK_COLLECT_PICTURE_OPCODES(C2S, S2C)   \
  DRAVIK_ACTIVE_ENTRANCE_OPCODES(C2S, S2C)   \
  DRAVIK_ACTIVITY_SIGN_OPCODES(C2S, S2C)     \
  DRAVIK_SCORE_AWARD_OPCODES(C2S, S2C)       \
  DRAVIK_ACTIVITY_OPEN_OPCODES(C2S, S2C)     \
  DRAVIK_CHAMPIONSHIP_OPCODES(C2S, S2C)      \
  DRAVIK_FRIEND_INVITE_OPCODES(C2S, S2C)     \
  DRAVIK_EQUIP_SUMMON_OPCODES(C2S, S2C)      \
  DRAVIK_ISLAND_OPCODES(C2S, S2C)            \
  DRAVIK_FUND_OPCODES(C2S, S2C)              \
  DRAVIK_PUSH_OPCODES(C2S, S2C)              \
  DRAVIK_PVP_TEST_OPCODES(C2S, S2C)

// Makes one piece of text from an entry: `C2S(C2M_ACTIVITYSIGN_SIGN, 6354)` gives
// `C2M_ACTIVITYSIGN_SIGN = 6354, `. The compiler joins neighbouring literals, so the pieces become
// a single string. `#value` copies what the list spells and computes nothing, so a list has to
// give the plain number. The comma also follows the last entry, and whatever reads the text must
// accept that.
#define DRAVIK_OPCODE_TEXT(Name, value) #Name " = " #value ", "

// The macros are passed without parentheses, so they are expanded only when a list applies them to
// an entry. The directions need separate texts because a name may occur in both, as `CLIENT_PING`
// does. A literal lasts as long as the program, so the view cannot dangle.
constexpr std::string_view kClientOpcodes = DRAVIK_ALL_OPCODES(DRAVIK_OPCODE_TEXT, DRAVIK_OPCODE_NONE);
// The same lists with the two macros swapped. The connection's list comes first, so this text
// begins `CLIENT_PING = 2, P2C_OPTIMIZE_DEBUG_FLAGS = 45, `.
constexpr std::string_view kServerOpcodes = DRAVIK_ALL_OPCODES(DRAVIK_OPCODE_NONE, DRAVIK_OPCODE_TEXT);

}  // namespace

// The argument's type alone picks the overload; its value is not used. The description is built on
// the first call and then shared. C++ makes the building of a local static thread-safe, which
// matters when a socket's thread and the main thread ask at the same time. The reference stays
// valid until the program's statics are destroyed.
const EnumInfo& DescribeEnum(OpCodes_C2S) {
  static const EnumInfo info("OpCodes_C2S", kClientOpcodes);
  return info;
}

// For the type that `NetPack::Opcode` returns. That is a plain cast of a received number, so it
// can hold a value that no list names.
const EnumInfo& DescribeEnum(OpCodes_S2C) {
  static const EnumInfo info("OpCodes_S2C", kServerOpcodes);
  return info;
}

}  // namespace dravik
