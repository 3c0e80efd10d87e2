/*
 * Shows, hides and prepares the campaign map over the main city, and steers it to the stage that a
 * task asks for. The map panel stays in one member and is switched by activating its scene object.
 * A stage that cannot be clicked yet waits in nextopen_tollgate_id: ShowTollgateForTask stores it,
 * and HandleMapExpandEnd acts on it when the map has expanded. The remaining methods react to the
 * last finished stage, with a rune window or a tip.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/entity/equip.h"
#include "data/entity/tollgate.h"
#include "features/bag/rune/rune_control.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/profile/role_level_up_panel.h"
#include "features/task/task_guide_control.h"
#include "features/task/title/task_control.h"
#include "net/records/character.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_chain.h"

namespace dravik {
namespace {

/// A rune of a stage clear, whose stage is its `param1`.
constexpr int32_t kRuneTaskStageClear = 107;
// Both ends belong to the range that HidePanelOverMainUI closes: depths 3000 and 5019 fall inside
// it, 2999 and 5020 do not.
constexpr int kLowestOverMain = 3000;
constexpr int kHighestOverMain = 5019;
constexpr std::string_view kMapTree = "tollgate_map_panel_v1";
constexpr std::string_view kFightTree = "fight_panel_a";

// A panel can exist before its scene object does, and then counts as not active.
bool ObjectActive(const Ref<TollgateMapPanel>& panel) {
  return panel && panel->sceneObject() && panel->sceneObject()->IsActiveSelf();
}

}  // namespace

bool MainCityControl::IsTollgatePanelVisable() const { return ObjectActive(_tollgate_map_panel); }

bool MainCityControl::IsTollgatePanelIslandShow() const {
  return IsTollgatePanelVisable() && _tollgate_map_panel->_big_map1 && _tollgate_map_panel->_big_map1->isexpand;
}

void MainCityControl::ShowTollgatePanel(bool auto_seek, int chapter_id, bool enter_by_click, bool needUpdateOrder) {
  if (!_tollgate_map_panel) _tollgate_map_panel = New<TollgateMapPanel>();
  // Content is loaded only on the change from hidden to shown. While the map is already active,
  // auto_seek, chapter_id and enter_by_click have no effect; without a scene object nothing is
  // shown.
  if (_tollgate_map_panel->sceneObject() && !ObjectActive(_tollgate_map_panel)) {
    _tollgate_map_panel->sceneObject()->SetActive(true);
    _tollgate_map_panel->ShowContent(auto_seek, chapter_id, enter_by_click);
  }
  if (needUpdateOrder) UIChain::UpdateOrdersManual(_tollgate_map_panel);
  StopMainCitySound();
  PluginMM::task_guide->RecvLateUpdate.Invoke();
}

void MainCityControl::HideTollgatePanel(bool closeSound) {
  if (!_tollgate_map_panel) _tollgate_map_panel = New<TollgateMapPanel>();
  if (ObjectActive(_tollgate_map_panel)) {
    // The content is hidden while the object is still active, in the reverse order of showing it.
    _tollgate_map_panel->HideContent();
    _tollgate_map_panel->sceneObject()->SetActive(false);
  }
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
  PluginMM::mainUI->PlayMainUIAnim();
  // With closeSound set, the city sound is not started again, which suits a caller that leaves the
  // city silent.
  if (!closeSound) PlayMainCitySound();
}

void MainCityControl::ShowTollgateForTask(int tollgate_id) {
  // An unknown stage id still opens the map and lets it seek a stage by itself.
  if (!DB::TollgateBaseMap.HasKey(tollgate_id)) return ShowTollgatePanel(true, 0, true, true);
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[tollgate_id];
  const Ref<entity::TollgateChapterBase> chapter = DB::TollgateChapterBaseList.Find(
      [&](const Ref<entity::TollgateChapterBase>& row) { return row->id == stage->chapter_id; });
  // A player of level 12 facing a chapter of level 15 gets only the tip, and the map stays as it
  // is. A stage without a chapter row skips this check.
  if (chapter && PluginMM::character->model->Character->level < chapter->level) {
    return BaseMM::notice->ShowTip(Lang::GetString("tollgate_level_short", chapter->level, stage->title));
  }
  const TollgateCurInfo& cur = PluginMM::tollgate->model->curInfo;
  // A chapter already reached is opened directly, any other leaves the map to seek. With the
  // current chapter at 4, a stage of chapter 3 gives chapter 3 without seeking, and a stage of
  // chapter 6 gives chapter 0 with seeking.
  const bool on_chapter = cur.tollgate_all_pass || cur.cur_chapter_id >= stage->chapter_id;
  const bool auto_seek = !on_chapter;
  const int chapter_id = on_chapter ? stage->chapter_id : 0;
  ShowTollgatePanel(auto_seek, chapter_id, true, true);
  if (!PluginMM::tollgate->CheckTollgateOpen(tollgate_id)) return;
  // A visible map can take the click at once; otherwise the id is kept for HandleMapExpandEnd.
  // Zero means that no stage is waiting.
  if (IsTollgatePanelVisable()) {
    TollgateMapPanel::ClickTollgate(tollgate_id);
    nextopen_tollgate_id = 0;
  } else {
    nextopen_tollgate_id = tollgate_id;
  }
}

// Clears the way to the main screen, but only in the normal main city scene; elsewhere it does
// nothing.
void MainCityControl::HidePanelOverMainUI() {
  const auto& scene_base = PluginMM::scene->model->SceneBase;
  if (!scene_base || scene_base->scene_sort_id != SceneDefs::SCENE_SORT_ID_NORMAL_MCITY) return;
  HideTollgatePanel(false);
  const Weak<IPanel> main = PluginMM::mainUI->GetMainUIPanel();
  if (!main) return;
  for (const Ref<IPanel>& over : UIChain::GetPanelListOverPanel(main.Lock())) {
    const Ref<MyPanel2> panel = As<MyPanel2>(over);
    // The cast gives null for panels of another kind, and these are left open just as effects are.
    if (!panel || panel->showMode() == ShowMode::Effect) continue;
    if (panel->depth() < kLowestOverMain || panel->depth() > kHighestOverMain) continue;
    if (panel->res_name() == kMapTree || panel->res_name() == kFightTree) continue;
    panel->Hide();
  }
}

// Builds the map ahead of time and leaves it hidden, so that ShowTollgatePanel finds a scene
// object to activate. It does nothing if that object already exists.
Routine MainCityControl::PrepareTollgatePanel() {
  if (_tollgate_map_panel && _tollgate_map_panel->sceneObject()) co_return;
  _tollgate_map_panel = ShowNew<TollgateMapPanel>();
  while (_tollgate_map_panel->IsComing()) co_yield 0;
  // The panel may have stopped coming without being visible, and its scene object must not be used
  // then.
  if (!_tollgate_map_panel->Visible()) co_return;
  const Weak<SceneObject> object = _tollgate_map_panel->sceneObject();
  if (!object->IsActiveSelf()) object->SetActive(true);
  // Leaving the object inactive makes IsTollgatePanelVisable answer false until the map is really
  // shown.
  object->SetActive(false);
}

void MainCityControl::HandleMapExpandEnd() {
  // The rune check gets its turn only when no stage is waiting to be opened.
  if (nextopen_tollgate_id == 0) return CheckShowRune();
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(nextopen_tollgate_id);
  const int sort = stage ? stage->sort_id : 0;
  if (sort < TollgateDefs::SORT_ID_COMMON || sort > TollgateDefs::SORT_ID_BOSS) {
    return Log::LogError("this tollgate not normal fight or pvp fight data error");
  }
  if (sort == TollgateDefs::SORT_ID_REWARD) {
    // A reward stage without a task is shown directly. One with a task opens the task tip instead,
    // with state 2 if the stage is open and 3 if it is not.
    if (stage->task_id < 1) {
      PluginMM::tollgate->ShowNormalRewardTollgate(stage);
    } else {
      PluginMM::task->ShowTaskTipPanel(stage->id, PluginMM::tollgate->CheckTollgateOpen(nextopen_tollgate_id) ? 2 : 3);
    }
  } else {
    TollgateMapPanel::ClickTollgate(nextopen_tollgate_id);
  }
  // Cleared after use, otherwise the next expansion would open the same stage again.
  nextopen_tollgate_id = 0;
}

void MainCityControl::CheckShowRune() {
  const auto& finish = PluginMM::tollgate->model->finish_info;
  if (!finish || !finish->is_win || !needshowrune) return;
  // Copied because finish refers into the model, whose finish info is dropped further down.
  const int32_t stage = finish->tollgate_id;
  const Ref<entity::RuneBase> rune = DB::RuneBaseList.Find([&](const Ref<entity::RuneBase>& row) {
    return row->task_type == kRuneTaskStageClear && row->show_type == 1 && row->param1 == stage;
  });
  if (rune && rune->get) PluginMM::rune->ShowRuneGet(rune);
  // The win is used up even if no rune matched, so one victory is checked for a rune only once.
  PluginMM::tollgate->model->ForgetFinish();
  needshowrune = false;
}

void MainCityControl::ShowTollgateMapElement() {
  if (!_tollgate_map_panel || !_tollgate_map_panel->sceneObject()) return;
  mygui_ext::SetActive(_tollgate_map_panel->sceneObject(), "stage_info", true);
  mygui_ext::SetActive(_tollgate_map_panel->sceneObject(), "money_bar", true);
  // Kept opposite to the visibility of the two elements, so both methods must change it together
  // with them.
  _tollgate_map_panel->hidestage = false;
}

void MainCityControl::HideTollgateMapElement() {
  if (!_tollgate_map_panel || !_tollgate_map_panel->sceneObject()) return;
  mygui_ext::SetActive(_tollgate_map_panel->sceneObject(), "stage_info", false);
  mygui_ext::SetActive(_tollgate_map_panel->sceneObject(), "money_bar", false);
  _tollgate_map_panel->hidestage = true;
}

// Answers whether the tip may be shown after a win; a loss or an unknown stage gives false.
bool MainCityControl::CheckShowTollgateResTip() {
  const auto& finish = PluginMM::tollgate->model->finish_info;
  if (!finish || !finish->is_win || !DB::TollgateBaseMap.HasKey(finish->tollgate_id)) return false;
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[finish->tollgate_id];
  Ref<entity::TollgateBase> last;
  for (const Ref<entity::TollgateBase>& row : DB::TollgateBaseList) {
    if (row->parent_sort_id != 1 || row->chapter_id != stage->chapter_id || row->difficulty != stage->difficulty) {
      continue;
    }
    // Finds the end of the chapter by the highest order_by among rows of the same chapter and
    // difficulty: of 10, 30 and 20, the row with 30 stays.
    if (!last || row->order_by > last->order_by) last = row;
  }
  if (!last) return false;
  const auto& info = PluginMM::tollgate->model->tollgote_info;
  // No tip when the stage just won is the chapter's last and is also the one recorded as passed.
  if (finish->tollgate_id == last->id && info && info->pass_tollgate_id == last->id) return false;
  // A visible level-up window suppresses the tip, so the two do not appear together.
  const Ref<RoleLevelUpPanel> level_up = FindOne<RoleLevelUpPanel>();
  return !(level_up && level_up->Visible());
}

}  // namespace dravik
