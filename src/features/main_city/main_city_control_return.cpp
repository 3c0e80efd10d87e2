/*
 * Puts the player back where they were after a battle, by opening the panels that belong to the
 * scene just left. ShowLastBehaviorPanel picks a handler from the last scene's sort, and the
 * handlers read what the feature models kept from the fight, such as the stage entered and its
 * result. The campaign handler also brings up offers tied to certain stages and, after a defeat,
 * ways to get stronger. Separately, SaveLeaveStatus remembers an open item-source panel, and
 * CheckShowLeaveStatus restores it once, so saving has to come before the return.
 */
#include "battle/dialogs/fail_tips_panel.h"
#include "battle/director/battle.h"
#include "battle/replay/pvp_simulate_control.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/city.h"
#include "data/entity/mode.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/activity/event_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/levels/arena_first_reward_panel.h"
#include "features/babel/babel_control.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/panels/active_boss_main_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/championship/championship_control.h"
#include "features/college/college_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"
#include "features/gang/gang_control.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/gift/gift_control.h"
#include "features/gift/offers/offer_panels.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/summon/hero_summon_control.h"
#include "resource/lang/lang.h"
#include "ui/common/fail/fight_fail_panel.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

/// After these stages the map is not laid over the town again.
constexpr int32_t kNoMapAfter[] = {101050, 101100};
/// The stage that opens the first charge in steps.
constexpr int32_t kMultiLevelFirstChargeStage = 102080;
/// A current stage that sends the world boss's return to the campaign instead.
constexpr int32_t kWorldBossTaskStage = 102031;
// Feature ids for the two equipment offers. The stage at which each appears comes from the feature
// list, not from these numbers.
constexpr int32_t kEquipSSFunc = 94;
constexpr int32_t kEquipSFunc = 102;
/// Its `value` is the stage that opens the first charge.
constexpr int32_t kFirstChargeInfo = 24;
// Modes that ShowLastBehaviorPanel_PVPTest tells apart; the arena's also selects the line-up to
// load.
constexpr int32_t kChampionshipWanfa = 12;
constexpr int32_t kArenaWanfa = 18;

/// The unlock stage of a feature, or 0 while the feature list has none.
int32_t UnlockStageOf(int32_t func_id) {
  const Ref<FuncOpenInfo> info = PluginMM::funopen->model->GetInfo(func_id);
  // The 0 for an unlisted feature matches no positive stage id, so its offer stays closed.
  return info ? info->guanka_limit : 0;
}

/// An equipment offer, once a run, at its feature's unlock stage, unless it was ever shown. The game keeps one of each
/// offer, so that one opened from the top-right bar counts as shown too.
template <class Offer>
void ShowEquipOffer(int32_t stage, int32_t func_id, bool can_buy, std::string_view shown_key) {
  // The stage must equal the unlock stage: with a limit of 101200, returning from 101210 shows
  // nothing. The stored key is only read here, and FindOne keeps a second copy from opening beside
  // an existing one.
  if (stage == UnlockStageOf(func_id) && can_buy && MyPlayerPrefs::GetInt(shown_key, 0) == 0 && !FindOne<Offer>()) {
    ShowOne<Offer>();
  }
}

// Gives null for an unknown id, so callers have to test the row before using it.
Ref<entity::TollgateBase> StageRow(int32_t id) { return DB::TollgateBaseMap.Find(id); }

}  // namespace

void MainCityControl::ShowLastBehaviorPanel() {
  const int32_t last_scene = PluginMM::scene->model->LastSceneID;
  // The key is checked before the table is indexed below; with no last scene, or one without a
  // row, nothing opens.
  if (last_scene < 1 || !DB::SceneBaseMap.HasKey(last_scene)) return;
  switch (DB::SceneBaseMap[last_scene]->scene_sort_id) {
    case SceneDefs::SCENE_SORT_ID_TOLLGATE: return ShowLastBehaviorPanel_Tollgate();
    case SceneDefs::SCENE_SORT_ID_ARENA: return ShowLastBehaviorPanel_Arena();
    case SceneDefs::SCENE_SORT_ID_GANG_BOSS: return ShowLastBehaviorPanel_GangBoss();
    case SceneDefs::SCENE_SORT_ID_BABEL: return ShowLastBehaviorPanel_Babel();
    case SceneDefs::SCENE_SORT_ID_WORLD_BOSS: return ShowLastBehaviorPanel_WorldBoss();
    case SceneDefs::SCENE_SORT_ID_WORLD_BOSS_ACTIVE: return ShowLastBehaviorPanel_ActGangBoss();
    case SceneDefs::SCENE_SORT_ID_TOLLGATE_ACTIVE: return ShowLastBehaviorPanel_ActTollgate();
    case SceneDefs::SCENE_SORT_ID_CHAMPION_SHIP: return ShowLastBehaviorPanel_Championship();
    case SceneDefs::SCENE_SORT_ID_PVP_TEST: return ShowLastBehaviorPanel_PVPTest();
    case SceneDefs::SCENE_SORT_ID_GANG_WAR: return ShowLastBehaviorPanel_GangWar();
    case SceneDefs::SCENE_SORT_ID_GANG_BOSS_NEW: return ShowLastBehaviorPanel_GangBossNew();
    // Scenes of any other sort return to the plain town.
    default: return;
  }
}

void MainCityControl::ShowLastBehaviorPanel_Tollgate() {
  const Ref<TollgateModel>& tollgate = PluginMM::tollgate->model;
  // Without campaign data nothing opens, and a saved item panel stays saved.
  if (!tollgate->tollgote_info) return;
  // The choices below go by this id and not by the current stage in curInfo, which the world boss
  // handler reads.
  const int32_t id = tollgate->prefight_tollgateid;
  const Ref<entity::TollgateBase> stage = StageRow(id);
  // A stage without a row still gets the saved panel back, but skips the offers and the advice
  // after a defeat.
  if (!stage) return CheckShowLeaveStatus();
  const Ref<GiftControl>& gift = PluginMM::gift;
  switch (stage->parent_sort_id) {
    case TollgateDefs::PARENT_SORT_ID_LINE: {
      // For the listed stages both the map and the saved panel are left out, while the offers
      // below are still considered.
      if (std::ranges::find(kNoMapAfter, id) == std::end(kNoMapAfter)) {
        ShowTollgatePanel(true, 0, false, false);
        // Has to follow the map, so that the restored panels open after it and not before.
        CheckShowLeaveStatus();
      }
      ShowEquipOffer<EquipSSChargePanel>(id, kEquipSSFunc, gift->CheckEquipSSCharge(), "equp_ss_showtime");
      ShowEquipOffer<EquipSChargePanel>(id, kEquipSFunc, gift->CheckEquipSCharge(), "equip_s_showtime");
      if (id == kMultiLevelFirstChargeStage && gift->CheckMultiLevelFirstCharge())
        ShowNew<MultiLevelFirstChargePanel>();
      const Ref<entity::OneInfoBase> first_charge = DB::OneInfoBaseMap.Find(kFirstChargeInfo);
      const auto& finish = tollgate->finish_info;
      // Four conditions meet here: the configured stage, the gift control's consent, a result, and
      // that result being a first clear. A missing is_first counts as false, so a repeated stage
      // does not bring the offer up again.
      if (first_charge && id == first_charge->value && gift->CheckFirstCharge() && finish &&
          finish->is_first.value_or(false)) {
        ShowNew<FirstChargePanel2>();
      }
      if (!tollgate->CheckEndTollgate(id)) PluginMM::championship->CheckChampionShipOpen();
      break;
    }
    case TollgateDefs::PARENT_SORT_ID_EVENT: {
      // Finds the event through the stage, since the return knows only the stage id.
      const auto entry = DB::EventTollgateList.Find([&](const auto& row) { return row->tollgate_id == stage->id; });
      const Ref<EventControl>& event = PluginMM::event_tollgate;
      event->ShowEventPanel();
      // A stage without its event's rows leaves the slot machine open and the rest of the way back as it is; the
      // missing event row is logged by its table.
      const Ref<entity::EventBase> row = entry ? entry->eventinfo() : nullptr;
      if (!entry) Log::LogError(Format("No event holds the stage {0}", stage->id));
      // Goes back to the event only when its row was found; the event panel opened above stays in
      // either case.
      if (row) event->GoToFight(row->id);
      // Comes after the event has been reopened, so the star update is shown last.
      if (event->model->changeEventbase) {
        event->ShowEventStarUpdatePanel(event->model->last_starinfo, event->model->changeEventbase);
      }
      break;
    }
    case TollgateDefs::PARENT_SORT_ID_ACTIVE:
      // The activity's panel opens before the stage panel that belongs to it; the adventure case
      // below keeps the same order.
      PluginMM::period_activity->ShowLastActivityPanel();
      PluginMM::period_activity->ShowLastTollgatePanel();
      break;
    case TollgateDefs::PARENT_SORT_ID_ADVENTURE:
      PluginMM::period_activity->ShowLastActivityPanel();
      PluginMM::period_activity->ShowLastAdventurePanel();
      break;
    // An activity stage's ladder is fought in scenes of its own sort, whose return opens it again
    // (ShowLastBehaviorPanel_ActTollgate); back from a campaign scene, nothing opens for it.
    default: break;
  }
  // Reached from each kind of stage above, since their cases break and do not return. A fight that
  // was not lost ends here.
  if (!fight::Battle::LastFail) return;
  // What the player picked in the failure dialog decides where they land, and each of the two
  // picks is reported before its panel opens.
  if (FailTipsPanel::Chioce == FailTipsPanel::FailChioce::upgrade) {
    ReportManager::Instance()->ReportAction("fight_fail_show_upgrade", "");
    PluginMM::college->TrainHero(nullptr);
  } else if (FailTipsPanel::Chioce == FailTipsPanel::FailChioce::summon) {
    ReportManager::Instance()->ReportAction("fight_fail_show_summon", "");
    PluginMM::hero_summon->ShowSummonListPanel();
  } else {
    // Left without a choice: early in the campaign, the ways to get stronger.
    FightFailPanel::ShowPanel(SceneDefs::SCENE_SORT_ID_TOLLGATE);
  }
}

void MainCityControl::ShowLastBehaviorPanel_Arena() {
  const Ref<ArenaModel>& arena = PluginMM::arena->model;
  // The two checks below are independent: the first-reach reward can open even when there is no
  // arena_info for the main panels.
  if (arena->arena_info) {
    ArenaMainPanel::ShowPanel();
    PluginMM::arena->ShowArenaVsPanel();
  }
  if (arena->arena_finish_info && arena->arena_finish_info->is_first_reach_lv.value_or(false)) {
    ArenaFirstRewardPanel::ShowPanel();
  }
}

void MainCityControl::ShowLastBehaviorPanel_GangBoss() { PluginMM::gang->ShowGangMainPanel("gang_boss"); }

void MainCityControl::ShowLastBehaviorPanel_Babel() {
  // The model decides whether the panel is due; otherwise the return leaves the town as it is.
  if (PluginMM::babel->model->TakeShowpanel()) PluginMM::babel->ShowMain(false);
}

void MainCityControl::ShowLastBehaviorPanel_WorldBoss() {
  // The current stage is tested before the boss panel opens, because the task's return replaces
  // that panel and is not added to it.
  if (PluginMM::tollgate->model->curInfo.cur_tollgate_id == kWorldBossTaskStage) {
    return ShowTollgateForTask(kWorldBossTaskStage);
  }
  WorldBossMainPanel::ShowPanel();
}

void MainCityControl::ShowLastBehaviorPanel_ActGangBoss() {
  const Ref<ActiveBossModel>& boss = PluginMM::active_boss->model;
  const auto* finish = boss->finish_info.Find(boss->pre_active_id);
  // Two tests are needed: the first asks whether the activity has an entry at all, the second
  // whether that entry holds a result.
  if (finish && *finish) ActiveBossMainPanel::ShowPanel(boss->pre_active_id, 0);
}

void MainCityControl::ShowLastBehaviorPanel_ActTollgate() {
  const Ref<TollgateModel>& tollgate = PluginMM::tollgate->model;
  if (!tollgate->tollgote_info) return;
  const Ref<entity::TollgateBase> stage = StageRow(tollgate->prefight_tollgateid);
  // Only stages of an activity's ladder are handled here; another stage fought in this scene sort
  // opens nothing.
  if (!stage || stage->parent_sort_id != TollgateDefs::PARENT_SORT_ID_ACTIVITY_TOLLGATE) return;
  // This check precedes the opening of the activity panel, so without a result the player sees
  // neither panel.
  if (!tollgate->finish_info) return;
  const auto& finish = tollgate->finish_info->activity_tollgate_finish;
  PluginMM::period_activity->ShowLastActivityPanel();
  // The activity panel is already open at this point, so a result lacking the ladder's part costs
  // only the ladder.
  if (!finish) return Log::LogError(Format("The result of the activity stage {0} has no ladder's part", stage->id));
  // Returns to the activity and difficulty that were just fought, both taken from the result.
  PluginMM::active_tollgate->ShowActiveTollgatePanel(finish->active_id, "tiaozhan", finish->difficult);
}

void MainCityControl::ShowLastBehaviorPanel_Championship() { PluginMM::championship->ShowChampionshipPanel(); }

void MainCityControl::ShowLastBehaviorPanel_PVPTest() {
  // The scene sort is shared by the test fights of several modes, so the mode id decides where to
  // return.
  switch (PluginMM::pvp_test->model->WanfaID) {
    case kChampionshipWanfa:
      PluginMM::championship->ShowChampionshipPanel();
      // Opens the defence line-up after the championship panel, from which the player can go on
      // editing.
      PluginMM::championship->OpenDefenceZhenrong();
      return;
    case kArenaWanfa: {
      ArenaMainPanel::ShowPanel();
      const auto team = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, kArenaWanfa);
      // The arena panel is open by now; without an attack line-up there is no team id to give the
      // editor, so the return ends in an error.
      if (!team) throw Error("The arena has no attack line-up to test");
      // The editor as the test fight leaves it: the team that fought, to be set as the defence.
      PluginMM::zhenrong->ShowMain(
          ArenaControl::LineupEditor(team->id, kArenaWanfa, "arena_enter_zhenrong", &ArenaMainPanel::HandleSetDefence));
      return;
    }
    default: return;
  }
}

void MainCityControl::ShowLastBehaviorPanel_GangWar() {
  // The gang's main panel comes first and the war panel second, so that closing the war panel can
  // leave the gang's behind it.
  PluginMM::gang->ShowGangMainPanel("gang_pvp");
  GangWarMainPanel::ShowPanel();
}

void MainCityControl::ShowLastBehaviorPanel_GangBossNew() { PluginMM::gang->ShowGangMainPanel("gang_boss2"); }

void MainCityControl::SaveLeaveStatus() {
  // Cleared before the checks, so leaving without an item panel does not keep one from an earlier
  // departure.
  _saved_panel_info = nullptr;
  const Ref<ItemGetPanel> item_get = FindOne<ItemGetPanel>();
  // A panel that exists but is hidden counts as not open and is not saved.
  if (!item_get || !item_get->IsShow()) return;
  _saved_panel_info = New<SavedPanelInfo>();
  _saved_panel_info->panel_type = SavedPanelInfo::PanelType::item_get;
  // The source type is the key to the saved parameter: CheckShowLeaveStatus uses it to choose the
  // type to cast that parameter back to.
  _saved_panel_info->panel_show_type = item_get->source_type();
  _saved_panel_info->panel_equip_id = item_get->need_item();
  _saved_panel_info->panel_show_param = item_get->source_param();
}

void MainCityControl::CheckShowLeaveStatus() {
  // Empties the slot before anything is opened, so a saved panel is restored at most once. It is
  // used up even if one of the checks below ends the restore early.
  const Ref<SavedPanelInfo> saved = std::exchange(_saved_panel_info, nullptr);
  if (!saved || saved->panel_type != SavedPanelInfo::PanelType::item_get) return;
  if (saved->panel_show_type == ItemGetPanel::FROM_COLLEGE) {
    const auto hero_up = Cast<HeroUpPanelInfo>(saved->panel_show_param);
    // A parameter of another type cannot rebuild the hero panel, so nothing is opened at all, not
    // even the item sources.
    if (!hero_up) return;
    // Only the position id was kept; the building is looked up again, so the panel shows it as it
    // is after the fight.
    PluginMM::hero->ShowInfoPanel(hero_up->info, model->GetBuildingDetail(hero_up->build_postion_id));
    // Opened after the hero panel it came from and given the same parameter, so leaving again from
    // here can save the same state.
    PluginMM::equip->ShowItemGet(saved->panel_equip_id, ItemGetPanel::FROM_COLLEGE, hero_up);
  } else if (saved->panel_show_type == ItemGetPanel::FROM_DAXUE) {
    const auto daxue = Cast<DaxuePanelInfo>(saved->panel_show_param);
    if (!daxue) return;
    // Looked up afresh by position, as for the hero, and shared by the main panel and the order
    // window.
    const Detail detail = model->GetBuildingDetail(daxue->build_position_id);
    DaxueMainPanel::ShowPanel(detail);
    // An id of 0 or less stands for no chosen recipe, so the order window is skipped and only the
    // main panel and the item sources return.
    if (daxue->building_lianjin_id > 0) {
      const Ref<entity::BuildingsLianJinHouse> recipe =
          DB::BuildingsLianJinHouseList.Find([&](const auto& row) { return row->id == daxue->building_lianjin_id; });
      // Without its recipe the order window has nothing to draw: the university and the sources open alone.
      if (recipe) DaxueCreatePanel::ShowPanel(detail, recipe);
      else Log::LogError("The university's recipe {0} has no row", daxue->building_lianjin_id);
    }
    // Comes last whether or not the order window opened, which rebuilds the panels in the order
    // main, order, sources.
    PluginMM::equip->ShowItemGet(saved->panel_equip_id, ItemGetPanel::FROM_DAXUE, daxue);
  }
}

// Drops the saved panel without showing it, for a departure whose return should not bring it back.
void MainCityControl::ClearLeaveStatus() { _saved_panel_info = nullptr; }

}  // namespace dravik
