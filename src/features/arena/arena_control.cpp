/*
 * Ties the arena to the rest of the client: at start it registers for its scene, battle results,
 * counter changes and the unlock destinations, and those events then call back into it. It also
 * builds the loading screen, the level icons and the reward lists from the model and the tables.
 * The server's data sits in `model`, where arena_info may still be null, so the code that reads it
 * tests it first. Handles of several opened panels are kept, which lets IsArenaPanelVisable ask
 * whether one is showing.
 */
#include "features/arena/arena_control.h"

#include "battle/control/fight_control.h"
#include "battle/dialogs/fight_pvp_enter_panel.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_notice_panel.h"
#include "features/arena/fight/arena_finish_panel.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/arena/levels/arena_jicheng_panel.h"
#include "features/arena/levels/arena_level_up_panel.h"
#include "features/bag/item_utils.h"
#include "features/lineup/zhenrong_info.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/notice/msg_notice_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {

namespace {

constexpr int32_t kCarryOverNotice = 1;

}  // namespace

void ArenaControl::OnAppInit() {
  // Makes this object the behavior of arena scenes, which ShowFinishPanel relies on when it
  // compares the current behavior with itself.
  PluginMM::scene->RegisterBehavior(SceneDefs::SCENE_SORT_ID_ARENA, this);
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &ArenaControl::GetArenaInfo);
  model->OnRecvBattleFin.AddLisenter(this, &ArenaControl::ShowFinishPanel);
  PluginMM::conter->model->CountersChangeEvent.AddLisenter(this, &ArenaControl::updateRedflag);
  // Goes through ShowArenaPanel, so a waiting notice takes precedence here too.
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_AREA, {this, [this](int32_t) { ShowArenaPanel(); }});
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_AREA_SEASON,
                                    {this, [](int32_t) { WanfaMainPanel::ShowPanel(Wanfa_Arena); }});
}

Ref<ISceneLoadingPanel> ArenaControl::GetLoadingPanel() {
  FightPVPEnterPanel::VSInfo self{.nick = PluginMM::character->model->Character->nick};
  // Until the arena data is here, the player's side keeps the default level of VSInfo.
  if (model->arena_info && model->arena_info->arena) self.arena_level = model->arena_info->arena->arena_level;
  if (const Ref<ZhenRongDetail>& lineup = model->attack_lineup()) {
    for (const auto& place : *lineup->heroList) {
      // Empty places are skipped, so the cards close up: five places with three heroes give three
      // ids.
      if (place->ch_hero) self.base_ids.push_back(place->ch_hero->heroid());
    }
  }
  FightPVPEnterPanel::VSInfo target;
  // Without an enemy in the model the other side stays at its defaults, and the panel is still
  // built.
  if (const Ref<PackArena::ArenaEnemy>& enemy = model->attack_enemy()) {
    target.nick = enemy->nick;
    target.arena_level = enemy->arena_level;
    // An opponent without heroes may come without the list: it loads with no cards on its side.
    for (const auto& hero : enemy->hero_bases) target.base_ids.push_back(hero->hero_id);
  }
  return FightPVPEnterPanel::Between(std::move(self), std::move(target), true);
}

// All three conditions must hold, and they are read at each call, so the answer can change during
// a fight: a failed reconnect or the fight's end makes it false whatever the config says.
bool ArenaControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

void ArenaControl::ShowLeave() {
  CommonMessagePanel::ShowYesNo(Lang::GetString("tollgate_exit_title"), Lang::GetString("arena_exit_desc"),
                                Unowned([] { PluginMM::fight->FightFail_ByLeave(); }));
}

// Sends nothing once the data is held. Until an answer fills arena_info, a further call asks
// again.
void ArenaControl::GetArenaInfo() {
  if (!model->arena_info) model->SendC2M_ARENA_GET_ARENA_INFO();
}

void ArenaControl::ShowArenaPanel() {
  // Tested before arena_info, so this notice opens its panel even while the arena data has not
  // arrived; without either, nothing opens.
  if (PluginMM::msgnotice->model->GetNoticeBySortId(kCarryOverNotice)) return ShowArenaJichengPanel();
  if (model->arena_info) ArenaMainPanel::ShowPanel();
}

void ArenaControl::ShowFinishPanel() {
  // The result event is not tied to the arena scene, so a result that arrives while another
  // behavior is current opens no panel.
  if (PluginMM::scene->CurrentBehavior() != Weak<ISceneBehavior>(this)) return;
  _finish_panel = ArenaFinishPanel::ShowPanel();
}

void ArenaControl::ShowArenaNoticePanel() { ArenaNoticePanel::ShowPanel(); }

void ArenaControl::ShowArenaVsPanel() { _arena_vs_panel = ArenaVsPanel::ShowPanel(); }

void ArenaControl::ShowArenaJichengPanel() { _arena_jicheng_panel = ArenaJichengPanel::ShowPanel(); }

void ArenaControl::ShowArenaLevelUpPanel() { _arena_levelup_panel = ArenaLevelUpPanel::ShowPanel(); }

bool ArenaControl::IsArenaPanelVisable() const {
  // The handle is tested before Visible is called, so a panel that was never opened counts as not
  // shown. The finish, notice and main panels are not part of the answer.
  const auto shown = [](const auto& panel) { return panel && panel->Visible(); };
  return shown(_arena_jicheng_panel) || shown(_arena_vs_panel) || shown(_arena_levelup_panel);
}

// While the function is locked the flag is left as it is. Once it is open, the flag follows the
// tickets, and false is passed as well when none are left.
void ArenaControl::updateRedflag() {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_AREA)) return;
  const auto tickets = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_ARENA_TIMES);
  BottomLogic::AddRedFlags(BottomMenuType::Risk, UsesLeft(tickets) > 0);
}

// Null until the server's data holds an arena entry, so callers must test the result; the icon
// methods that take a row accept null and hide the item.
Ref<entity::ArenaLevel> ArenaControl::GetPlayerArenaLevel() const {
  if (!model->arena_info || !model->arena_info->arena) return nullptr;
  return DB::ArenaLevelMap[model->arena_info->arena->arena_level];
}

// A level ends where the next begins: if level 4 starts at 1200, level 3 gives 1200. The top level
// has no successor and uses its own max, so that row must exist.
int32_t ArenaControl::GetLevelMaxScore(int32_t arena_level) {
  if (const auto next = DB::ArenaLevelMap.Find(arena_level + 1)) return next->min;
  return DB::ArenaLevelMap[arena_level]->max;
}

void ArenaControl::UpdateArenaIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext) {
  // Levels below 1 are not looked up; they get a fixed picture with all child objects hidden.
  if (arena_level >= 1) return UpdateArenaIcon(item, DB::ArenaLevelMap[arena_level], showtext, false);
  mygui_ext::SetRawImage(item, "icon_class1");
  mygui_ext::SetChildsActive(item, false);
}

void ArenaControl::UpdateArenaIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool showtext,
                                   bool showscore) {
  if (!data) return item->SetActive(false);
  // An item may have been hidden by an earlier call with a null row, so it is shown again.
  item->SetActive(true);
  mygui_ext::SetRawImage(item, AtlasNameUtils::GetArenaLevelIcon(data->id));
  // Hides everything first, so that a title left from an earlier draw does not stay; it has to
  // come before the title is switched on below.
  mygui_ext::SetChildsActive(item, false);
  if (showtext) {
    mygui_ext::SetActive(item, "title", true);
    mygui_ext::SetText(item, "title/text", data->title);
  } else if (showscore) {
    // Reached only without `showtext`, which wins when both are set. A level that starts at 1200
    // ends its title with "1200+".
    mygui_ext::SetActive(item, "title", true);
    mygui_ext::SetText(item, "title/text", Format("{0}#578{1}+", data->title, data->min));
  }
}

void ArenaControl::UpdateArenaSmallIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext) {
  if (arena_level >= 1) return UpdateArenaSmallIcon(item, DB::ArenaLevelMap[arena_level], showtext);
  mygui_ext::SetRawImage(item, "icon_class1");
  mygui_ext::SetChildsActive(item, false);
}

void ArenaControl::UpdateArenaSmallIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data,
                                        bool showtext) {
  if (!data) return item->SetActive(false);
  item->SetActive(true);
  mygui_ext::SetRawImage(item, AtlasNameUtils::GetArenaLevelIcon(data->id));
  mygui_ext::SetChildsActive(item, false);
  // The small icon's label is a direct child, and it must be switched on again after the line
  // above has hidden it.
  if (showtext) mygui_ext::SetTextAndActive(item, "text", data->title);
}

std::string ArenaControl::GetLatinNumber(int32_t num) {
  // The numerals run backwards: 1 gives "V" and 5 gives "I". 0 gives an empty string without a log
  // entry, while -1 or 6 is logged and also gives an empty string.
  static constexpr std::array<std::string_view, 6> kLatin = {"", "V", "IV", "III", "II", "I"};
  if (num >= 0 && num < std::ssize(kLatin)) return std::string(kLatin[num]);
  Log::LogError(Format("转换错误 {0}", num));
  return "";
}

// Callers choose the team, the mode, the button's text and what follows it; the other settings are
// the same for every caller. The named fields must stay in the order in which ZhenrongHooks
// declares them, or this does not compile.
ZhenrongHooks ArenaControl::LineupEditor(int32_t team_id, int32_t mode, std::string_view button_key,
                                         Action<const Ref<ZhenRongDetail>&> confirmed) {
  return {
      .SelectTeamId = team_id,
      .Wanfaid = mode,
      .tollgateid = 0,
      .ShowJuanzhou = false,
      .ShowSimulate = true,
      .Btn1_text = Lang::GetString(button_key),
      .Btn1_callback = std::move(confirmed),
  };
}

Array<Ref<entity::EquipItem>> ArenaControl::RewardsOf(const ValueList& entries) {
  Array<Ref<entity::EquipItem>> items;
  for (const Value& entry : entries) {
    // Entries that are no item pair are dropped without a log, so positions in the result need not
    // match those in `entries`: three entries with one such give two items. Repeated ids stay
    // separate.
    if (!ItemUtils::IsItemPair(entry)) continue;
    items.push_back(Make<entity::EquipItem>([&](auto& i) {
      i.equip_id = entry[0].To<int32_t>();
      i.stack_num = entry[1].To<int32_t>();
    }));
  }
  return items;
}

bool ArenaControl::IsBaseAttacked() const {
  const auto& log = model->arena_log_base;
  // Strictly less, so a log read up to the last attack counts as seen: read 40 with last 41 is
  // true, 41 with 41 is false. Without a log the answer is false.
  return log && log->readed_pklog < log->last_attacked;
}

}  // namespace dravik
