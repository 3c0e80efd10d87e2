/*
 * Creates the feature controls from one ordered table of slots, and drives their start, restart
 * and release. The start is a coroutine: it fills the slots, then calls OnAppInit on the
 * registered modules, yielding when the frame's time is used up, and raises is_init_app at the
 * end. Modules enter the registry as they are constructed, so the second pass also reaches models,
 * which have no slot. ForgetAll empties the table backwards and clears both flags, after which the
 * start can run again.
 */
#include "core/module/plugin_mm.h"

#include "battle/control/fight_control.h"
#include "battle/replay/fight_auto_test_control.h"
#include "battle/replay/fight_replay_control.h"
#include "battle/replay/pvp_simulate_control.h"
#include "core/module/module.h"
#include "core/module/monster_control.h"
#include "core/module/slot.h"
#include "core/time/frame_time.h"
#include "net/dispatch/network_control.h"

// A slot is filled once its control's header is included here.
#include "core/app/plugin_loader_control.h"
#include "core/scene/scene_control.h"
#include "core/time/timer_control.h"
#include "core/unlock/func_open_control.h"
#include "features/activity/activity_control.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/event_control.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/activity_sign_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/alchemy/alchemy_control.h"
#include "features/arena/arena_control.h"
#include "features/babel/babel_control.h"
#include "features/bag/package_control.h"
#include "features/bag/rune/rune_control.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/world/world_boss_control.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/championship/championship_control.h"
#include "features/chat/chat_control.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/college/college_control.h"
#include "features/equip/equip_control.h"
#include "features/friend/friend_control.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_control.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gift/gift_control.h"
#include "features/hero/book/tujian_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/island/island_explore_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_empty_control.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/red_dot/red_dot_control.h"
#include "features/main_ui/stat/stat_control.h"
#include "features/notice/msg_notice_control.h"
#include "features/role/character_control.h"
#include "features/role/counter_model.h"
#include "features/role/other/other_player_control.h"
#include "features/role/system_model.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/fund/fund_control.h"
#include "features/shop/shop_control.h"
#include "features/story/scenario_control.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/task/achieve/chengjiu_control.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/season/lantu_control.h"
#include "features/task/sign_control.h"
#include "features/task/task_guide_control.h"
#include "features/task/title/task_control.h"
#include "features/toplist/toplist_control.h"
#include "startup/ads/ads_control.h"
#include "startup/sdk/sdk_control.h"
#include "tools/gm_control.h"
#include "ui/common/camera/camera_control.h"

namespace dravik::PluginMM {
namespace {

/// The order of creation, and so of initialisation and restart.
constexpr std::array kSlots{
    kSlotOps<plugin_loader>,
    kSlotOps<character>,
    kSlotOps<network>,
    kSlotOps<mainUI>,
    kSlotOps<stat>,
    kSlotOps<timer>,
    kSlotOps<scene>,
    kSlotOps<scenario>,
    kSlotOps<camera>,
    kSlotOps<hero>,
    kSlotOps<system>,
    kSlotOps<monster>,
    kSlotOps<fight>,
    kSlotOps<task_guide>,
    kSlotOps<task>,
    kSlotOps<package>,
    kSlotOps<hero_summon>,
    kSlotOps<equip_summon>,
    kSlotOps<equip>,
    kSlotOps<zhenrong>,
    kSlotOps<funopen>,
    kSlotOps<conter>,
    kSlotOps<mailbox>,
    kSlotOps<alchemy>,
    kSlotOps<msgnotice>,
    kSlotOps<other>,
    kSlotOps<chengjiu>,
    kSlotOps<lantu>,
    kSlotOps<mainCity>,
    kSlotOps<emptyMainCity>,
    kSlotOps<tollgate>,
    kSlotOps<arena>,
    kSlotOps<gang_boss>,
    kSlotOps<gang_bossnew>,
    kSlotOps<world_boss>,
    kSlotOps<active_boss>,
    kSlotOps<active_tollgate>,
    kSlotOps<babel>,
    kSlotOps<fight_replay>,
    kSlotOps<gangwar>,
    kSlotOps<shop>,
    kSlotOps<rune>,
    kSlotOps<college>,
    kSlotOps<sign>,
    kSlotOps<chat>,
    kSlotOps<chatvoice>,
    kSlotOps<gang>,
    kSlotOps<event_tollgate>,
    kSlotOps<dailytask>,
    kSlotOps<ads>,
    kSlotOps<charge>,
    kSlotOps<toplist>,
    kSlotOps<riskway>,
    kSlotOps<activity>,
    kSlotOps<tujian>,
    kSlotOps<gift>,
    kSlotOps<reddot>,
    kSlotOps<activity_award>,
    kSlotOps<activity_sign>,
    kSlotOps<period_activity>,
    kSlotOps<championship>,
    kSlotOps<friend_>,
    kSlotOps<adventure>,
    kSlotOps<pvp_test>,
    kSlotOps<fight_auto_test>,
    kSlotOps<island>,
    kSlotOps<activity_open>,
    kSlotOps<fund>,
    kSlotOps<sdk>,
    kSlotOps<gm>,
};

// Set when the start begins, while is_init_app is set when it ends. In between, the start may be
// suspended over several frames.
bool g_mm_init = false;

}  // namespace

// May run well before FireOnAppInit, which calls it again; FillSlot then finds both slots taken
// and leaves them.
void Create() {
  FillSlot<plugin_loader>();
  FillSlot<sdk>();
}

Routine FireOnAppInit() {
  // The flag is raised before any work, so a second routine that runs while the first is suspended
  // ends at once. Its end therefore does not mean that the modules are ready; is_init_app tells
  // that.
  if (std::exchange(g_mm_init, true)) co_return;
  // Puts sdk ahead of its place in the table: it stands next to last there, but is made right
  // after plugin_loader, and so registers early too.
  Create();
  for (const SlotOps& slot : kSlots) {
    // The clock is read only after a control was really made. For plugin_loader and sdk, filled
    // above, fill returns false and the loop goes straight on.
    if (slot.fill() && FrameTime::IsFrameTimeout()) co_yield 0;
  }
  // Runs after the whole table was gone through, so OnAppInit may use controls that stand later in
  // the order. The list is the live one, and constructing a module appends to it, so no module may
  // be made until this loop ends, including during its yields.
  for (const auto& module : ModuleBase::ModuleList()) {
    Guarded([&] { module->OnAppInit(); });
    if (FrameTime::IsFrameTimeout()) co_yield 0;
  }
  // Comes last, so that code running during the yields still sees false.
  is_init_app = true;
}

// Empties the slots alone. The registry in ModuleBase holds references of its own, so a control
// ends at its slot here only if ModuleBase::ForgetAll has already let go of it.
void ForgetAll() {
  // The last made ends first, as a control may still reach those made before it while it ends.
  for (const SlotOps& slot : std::views::reverse(kSlots)) slot.empty();
  // Without this the next FireOnAppInit would return at once and leave the slots null.
  g_mm_init = false;
  is_init_app = false;
}

// Goes through the modules in the order of their construction within a single call, with no yield
// between them.
void FireOnRestart() {
  for (const auto& module : ModuleBase::ModuleList()) Guarded([&] { module->OnRestart(); });
}

}  // namespace dravik::PluginMM
