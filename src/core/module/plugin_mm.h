/*
 * Holds one global owning reference per feature control, through which other code reaches that
 * feature. The slots start out null: Create fills two of them, FireOnAppInit goes through the
 * rest, possibly over several frames, and ForgetAll sets them back to null. A new control needs a
 * slot here, an entry in the source file's table and its header included there. Without that
 * header the slot stays null, and the build still succeeds.
 */
#pragma once

#include "base/base.h"

namespace dravik {

// Declarations are enough for the slots. Code that calls into a control has to include that
// control's own header.
class ActiveBossControl;
class ActiveTollgateControl;
class ActivityAwardControl;
class ActivityControl;
class ActivityOpenControl;
class ActivitySignControl;
class AdsControl;
class AdventureControl;
class AlchemyControl;
class ArenaControl;
class BabelControl;
class CameraControl;
class ChampionshipControl;
class CharacterControl;
class ChargeControl;
class ChatControl;
class ChatVoiceControl;
class ChengjiuControl;
class CollegeControl;
class CounterControl;
class DailyTaskControl;
class EquipControl;
class EquipSummonControl;
class EventControl;
class FightAutoTestControl;
class FightControl;
class FightReplayControl;
class FriendControl;
class FuncOpenControl;
class FundControl;
class GMControl;
class GangBossControl;
class GangBossNewControl;
class GangControl;
class GangWarControl;
class GiftControl;
class HeroControl;
class HeroSummonControl;
class IslandExploreControl;
class LantuControl;
class MailBoxControl;
class MainCityControl;
class MainCityEmptyControl;
class MainUIControl;
class MonsterControl;
class MsgNoticeControl;
class NetworkControl;
class OtherPlayerControl;
class PVPSimulateControl;
class PackageControl;
class PeriodActivityControl;
class PluginLoaderControl;
class RedDotControl;
class RiskwayControl;
class RuneControl;
class ScenarioControl;
class SceneControl;
class SdkControl;
class ShopControl;
class SignControl;
class StatControl;
class SystemControl;
class TaskControl;
class TaskGuideControl;
class TimerControl;
class TollgateControl;
class ToplistControl;
class TuJianControl;
class WorldBossControl;
class ZhenrongControl;

/// The controls of the game's features: `PluginMM::zhenrong->model`.
namespace PluginMM {

// First in the table, so it is made first and let go last.
inline Ref<PluginLoaderControl> plugin_loader;
// A slot is assigned after the constructor has returned, so a control that looks itself up here
// while it is being constructed finds null.
inline Ref<CharacterControl> character;
inline Ref<NetworkControl> network;
// On a first start its constructor can reach plugin_loader, sdk, character and network, while stat
// and those below it are still null. The table in the source file decides this, not the order of
// these lines.
inline Ref<MainUIControl> mainUI;
inline Ref<StatControl> stat;
inline Ref<TimerControl> timer;
inline Ref<SceneControl> scene;
inline Ref<ScenarioControl> scenario;
inline Ref<CameraControl> camera;
inline Ref<HeroControl> hero;
inline Ref<SystemControl> system;
inline Ref<MonsterControl> monster;
inline Ref<FightControl> fight;
inline Ref<TaskGuideControl> task_guide;
inline Ref<TaskControl> task;
inline Ref<PackageControl> package;
inline Ref<HeroSummonControl> hero_summon;
inline Ref<EquipSummonControl> equip_summon;
inline Ref<EquipControl> equip;
inline Ref<ZhenrongControl> zhenrong;
inline Ref<FuncOpenControl> funopen;
inline Ref<CounterControl> conter;
inline Ref<MailBoxControl> mailbox;
inline Ref<AlchemyControl> alchemy;
inline Ref<MsgNoticeControl> msgnotice;
inline Ref<OtherPlayerControl> other;
inline Ref<ChengjiuControl> chengjiu;
inline Ref<LantuControl> lantu;
inline Ref<MainCityControl> mainCity;
inline Ref<MainCityEmptyControl> emptyMainCity;
inline Ref<TollgateControl> tollgate;
inline Ref<ArenaControl> arena;
inline Ref<GangBossControl> gang_boss;
inline Ref<GangBossNewControl> gang_bossnew;
inline Ref<WorldBossControl> world_boss;
inline Ref<ActiveBossControl> active_boss;
inline Ref<ActiveTollgateControl> active_tollgate;
inline Ref<BabelControl> babel;
inline Ref<FightReplayControl> fight_replay;
inline Ref<GangWarControl> gangwar;
inline Ref<ShopControl> shop;
inline Ref<RuneControl> rune;
inline Ref<CollegeControl> college;
inline Ref<SignControl> sign;
inline Ref<ChatControl> chat;
inline Ref<ChatVoiceControl> chatvoice;
// Filled after gang_boss, gang_bossnew and gangwar, whose constructors therefore cannot use it
// yet.
inline Ref<GangControl> gang;
inline Ref<EventControl> event_tollgate;
inline Ref<DailyTaskControl> dailytask;
inline Ref<AdsControl> ads;
inline Ref<ChargeControl> charge;
inline Ref<ToplistControl> toplist;
inline Ref<RiskwayControl> riskway;
inline Ref<ActivityControl> activity;
inline Ref<TuJianControl> tujian;
inline Ref<GiftControl> gift;
inline Ref<RedDotControl> reddot;
inline Ref<ActivityAwardControl> activity_award;
inline Ref<ActivitySignControl> activity_sign;
inline Ref<PeriodActivityControl> period_activity;
inline Ref<ChampionshipControl> championship;
// The underscore is needed because friend is a C++ keyword.
inline Ref<FriendControl> friend_;
inline Ref<AdventureControl> adventure;
inline Ref<PVPSimulateControl> pvp_test;
inline Ref<FightAutoTestControl> fight_auto_test;
inline Ref<IslandExploreControl> island;
inline Ref<ActivityOpenControl> activity_open;
inline Ref<FundControl> fund;
// Made early by Create but emptied by its place in the table, right after gm. A control that is
// let go later, such as fund, finds this slot null while it ends.
inline Ref<SdkControl> sdk;
inline Ref<GMControl> gm;

/// Every module has been initialised.
inline bool is_init_app = false;

/// Makes `plugin_loader` and `sdk`, which are needed before the others. Later calls do nothing.
void Create();
/// Makes the other controls and initialises every module, within the frame budget. Works once, until `ForgetAll`.
Routine FireOnAppInit();
/// Lets go of every control and marks the modules uninitialised, as a new process starts, so that the next client
/// in the process makes its own.
void ForgetAll();
// Calls OnRestart on the registered modules, whether or not they have a slot here. It does not
// look at is_init_app, so a caller that needs initialised modules checks that first.
void FireOnRestart();

}  // namespace PluginMM
}  // namespace dravik
