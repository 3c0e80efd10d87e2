/*
 * Draws the arena's home window and keeps it current. UpdateUI is the full pass: it orders the
 * classes, places the ladder on the player's, then fills the score, task, harbour and defence,
 * while model events redraw only their own part. _own and _current are indexes into _levels, so
 * they hold only for the order set in that pass. The arrows and the scroll callbacks move _current
 * alone, and the return button goes back to _own. The standing can be null, and each reader checks
 * it.
 */
#include "features/arena/arena_main_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_help_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/campaign/tollgate_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_model.h"
#include "features/shop/shop_control.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/daily/daily_task_logic.h"
#include "features/toplist/toplist_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic_flags.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

// A bit mask: 71 is 64 + 4 + 2 + 1, four bits for the four currencies.
constexpr int32_t kMoneyMask = 71;  // Gold, silver, iron and course.
constexpr int32_t kMainArenaTask = 9;
constexpr int32_t kHarborEffect = ParticalDef::ID_ARENA_MAIN_HARBOR;
constexpr int32_t kShownLevelEffect = ParticalDef::ID_ARENA_MAIN_ICON;
constexpr int32_t kArenaBase = 8;
// One key for adding and removing the flag; a different spelling in either place would leave the
// flag standing.
constexpr std::string_view kEditFlag = "ArenaMainPanel/team_info/btn_edit";
// The scroll callbacks compare their id with this, so it must match the last part of
// _ladder_view's path.
constexpr std::string_view kLadder = "scroll_rect_arena";

ArenaModel& MainArena() { return *PluginMM::arena->model; }

Ref<PackArena::ChArenaInfo> OwnStanding() { return MainArena().OwnStanding(); }

}  // namespace

ArenaMainPanel::ArenaMainPanel() : MyPanel2({.tree = "arena_enter_panel", .mode = ShowMode::Modal}) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kMoneyMask);
  // Each event is tied to the narrowest redraw, so a new log entry or task update does not rebuild
  // the ladder and lose the class being browsed.
  RefreshOn(PluginMM::zhenrong->model->OnZhenrongUpdate, &ArenaMainPanel::UpdateArenaZhenrong);
  RefreshOn(MainArena().OnRecvArenaLogList, &ArenaMainPanel::UpdateHarbor);
  RefreshOn(MainArena().OnRecvLogInfo, &ArenaMainPanel::UpdateHarbor);
  RefreshOn(PluginMM::dailytask->model->OnDataUpdate, &ArenaMainPanel::UpdateTaskInfo);
  RefreshOn(PluginMM::dailytask->model->OnSpeedResp, &ArenaMainPanel::HandleGetSpeedResp);
  ClickOn("btn_check", [] { PluginMM::arena->ShowArenaVsPanel(); });
  ClickOn("btn_edit", &ArenaMainPanel::EditDefence);
  ClickOn("box", &ArenaMainPanel::OpenTaskBox);
  ClickOn("harbor",
          [] { PluginMM::mainCity->ShowArenaPanel(PluginMM::mainCity->model->GetBuildingDetail(kArenaBase)); });
  ClickOn("btn_shop", [] { PluginMM::shop->showShop("menu_shop"); });
  ClickOn("btn_arena_shop", [] { PluginMM::shop->showShop("menu_shop"); });
  ClickOn("btn_toplist", [] { PluginMM::toplist->ShowToplist(ToplistControl::kArena); });
  ClickOn("btn_help", [] { ArenaHelpPanel::ShowPanel(0); });
  ClickOn("left", &ArenaMainPanel::ShowLowerLevel);
  ClickOn("right", &ArenaMainPanel::ShowHigherLevel);
  ClickOn("btn_return", &ArenaMainPanel::ShowOwnLevel);
}

Ref<ArenaMainPanel> ArenaMainPanel::ShowPanel() { return ShowNew<ArenaMainPanel>(); }

void ArenaMainPanel::HandleSetDefence(const Ref<ZhenRongDetail>& data) {
  // The line-up must not be null, as its id is read here.
  PluginMM::zhenrong->model->SendSetDefence(data->id, WanFaDefs::WANFA_SORT_ID_ARENA, data);
}

void ArenaMainPanel::OnRefresh() { UpdateUI(); }

// The flag is registered under a global key, so it is taken off with the window;
// UpdateArenaZhenrong adds it again on the next refresh if it still applies.
void ArenaMainPanel::OnHide() { UILogic::RemoveFlag(kEditFlag); }

void ArenaMainPanel::OpenTaskBox() {
  if (const auto task = SenderData<DailyTaskInfo>()) DailyTaskLogic::OnclickBox(task);
}

void ArenaMainPanel::UpdateUI() {
  // The shared list is sorted in place, as the other arena windows expect it; the ladder walks it by id.
  DB::ArenaLevelList.Sort([](const auto& a, const auto& b) { return a->id < b->id; });
  // A separate list, so that sorting the shared one elsewhere cannot shift the rows that _own and
  // _current point to.
  _levels = Array<Ref<entity::ArenaLevel>>(DB::ArenaLevelList);
  // Runs before _own is known, which is fine because UpdateLevel finds the player's row from the
  // standing itself.
  _ladder->UpdateItems(_levels, {this, &ArenaMainPanel::UpdateLevel});
  const Ref<PackArena::ChArenaInfo> arena = OwnStanding();
  // Without the player's standing the ladder stands unplaced, as for a class missing from the table.
  _own = arena ? _levels.FindIndex([&](const auto& row) { return row->id == arena->arena_level; }) : -1;
  // Stays -1 if the pass stops early: the left arrow then asks for -2 and is ignored, and the
  // right one asks for 0, the first class.
  _current = -1;
  if (!arena) return Log::LogError("the arena's reply holds no standing of the player's");
  // What follows needs a placed class, so after either early return the score, task, harbour and
  // team keep what they showed.
  if (_own < 0) {
    return Log::LogError(Format("id {0} level {1} not exist", *arena->id, *arena->arena_level));
  }
  _current = _own;
  _ladder->MoveToItem(Value(_levels[_own]), true, false);
  UpdateProgressBar(_levels[_own]);
  UpdateTaskInfo();
  UpdateHarbor();
  SetActive("btn_toplist", PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_PAIHANGBANG));
  UpdateArenaZhenrong();
}

void ArenaMainPanel::UpdateLevel(Weak<SceneObject> item, Ref<entity::ArenaLevel> data) {
  mygui_ext::SetData(item, data);
  PluginMM::arena->UpdateArenaIcon(mygui_ext::FindChild(item, "level"), data, true, false);
  const Ref<PackArena::ChArenaInfo> arena = OwnStanding();
  const bool own = arena && data->id == arena->arena_level;
  // Only the player's own row has a bar; it is switched off on the others, which may have shown it
  // before a change of class.
  mygui_ext::SetActive(item, "process_bar", own);
  if (!own) return;
  // A bound of 0 or less gives an empty bar instead of a division by zero. The casts keep the
  // fraction: 30 of 120 fills 0.25, where integer division would give 0.
  const int32_t bound = ArenaControl::GetLevelMaxScore(data->id);
  mygui_ext::FindChild<Image>(item, "process_bar/slider_bar")
      ->set_fillAmount(bound > 0 ? static_cast<float>(arena->score) / static_cast<float>(bound) : 0);
}

void ArenaMainPanel::UpdateProgressBar(const Ref<entity::ArenaLevel>& data) {
  const Ref<PackArena::ChArenaInfo> arena = OwnStanding();
  if (!arena) return;
  // The score is always the player's and only the bound follows the row: with a score of 300,
  // browsing to a class bounded at 500 reads "300/500".
  SetText("arena_info/cup_progress/text", Format("{0}/{1}", *arena->score, ArenaControl::GetLevelMaxScore(data->id)));
}

void ArenaMainPanel::ShowLevel(int index) {
  // This check lets the arrows and the return button pass an index untested: left of the first
  // class asks for -1, right of the last for size(), and an unplaced _own is -1. All do nothing.
  if (index < 0 || index >= _levels.size()) return;
  _current = index;
  UpdateProgressBar(_levels[index]);
  _ladder->MoveToItem(Value(_levels[index]), true, true);
}

void ArenaMainPanel::OnScrollStart(const std::string& id) {
  if (id != kLadder) return;
  // Which row was lit is not recorded, so every row is cleared as the ladder starts to move.
  for (const Ref<SceneObject>& item : _ladder->sceneObject()->Children())
    BaseMM::partical->ClearEffect(item->transform());
}

void ArenaMainPanel::OnScrollStop(const std::string& id) {
  if (id != kLadder || _levels.empty()) return;
  const Weak<RectTransform> nearest = _ladder_view->GetNearestSnapItem();
  // Relies on UpdateLevel having stored the class on the row; a row without one ends here with
  // nothing changed.
  const Ref<entity::ArenaLevel> shown = nearest ? mygui_ext::GetData(nearest).As<entity::ArenaLevel>() : nullptr;
  const int index = shown ? _levels.IndexOf(shown) : -1;
  if (index < 0) return;
  _current = index;
  UpdateProgressBar(shown);
  // The ladder may stop between two rows, so it is moved onto the chosen one.
  _ladder->MoveToItem(Value(shown), true, true);
  for (const Ref<SceneObject>& item : _ladder->sceneObject()->Children()) {
    const Ref<entity::ArenaLevel> row = mygui_ext::GetData(item).As<entity::ArenaLevel>();
    // Lights the row at the snap point, whether or not it is the player's class.
    if (row && row->id == shown->id) BaseMM::partical->PlayLoopEffect(kShownLevelEffect, item->transform());
  }
}

void ArenaMainPanel::UpdateTaskInfo() {
  const Ref<DailyTaskInfo> task = PluginMM::dailytask->model->GetTaskInfo(kMainArenaTask);
  // Without the task the whole block is hidden, and the return below avoids drawing from null.
  SetActive("arena_info/detail", task != nullptr);
  if (!task) return;
  DailyTaskLogic::updateTaskItem(FindChild("arena_info/detail"), task);
  // Comes after the shared drawing, so the title ends hidden whatever that did with it.
  SetActive("arena_info/detail/title", false);
}

void ArenaMainPanel::UpdateHarbor() {
  const Weak<SceneObject> harbor = FindChild("team_info/port_name/harbor");
  // Cleared first on every call, so repeated log events do not stack effects and the effect goes
  // once IsBaseAttacked turns false.
  BaseMM::partical->ClearEffect(harbor->transform());
  if (PluginMM::arena->IsBaseAttacked()) BaseMM::partical->PlayLoopEffect(kHarborEffect, harbor->transform());
}

void ArenaMainPanel::UpdateArenaZhenrong() {
  const Ref<ZhenRongDetail> defence =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
  // With no defence line-up, the team list and the edit flag stay as they were.
  if (!defence) return;
  _team->UpdateItems(defence->heroList, {this, &ArenaMainPanel::UpdateHeros});
  // Checked again on each line-up update, so the flag goes away as soon as no better hero is found
  // for the defence.
  if (ZhenrongUtils::HaveBetterHero(defence->heroList, 0, nullptr)) {
    UILogic::AddFlag(kEditFlag, -10, -10);
  } else {
    UILogic::RemoveFlag(kEditFlag);
  }
}

void ArenaMainPanel::UpdateHeros(Weak<SceneObject> item, Ref<ZhenRongHeroInfo> data) {
  mygui_ext::SetData(item, data);
  TollgateUtils::UpdateTollgateHero(item, data, 0);
  // An entry without ch_hero skips the level box, which would otherwise read through null.
  if (data->ch_hero) HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(item, "tupolevelbox"), data->ch_hero);
}

void ArenaMainPanel::EditDefence() {
  const Ref<ZhenRongDetail> defence =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
  // Opens on the same defence line-up that the team list shows; 0 is passed as the team id when
  // there is none yet.
  PluginMM::zhenrong->ShowMain(ArenaControl::LineupEditor(
      defence ? defence->id : 0, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE, "arena_enter_zhenrong"));
}

}  // namespace dravik
