/*
 * Reads the stored finish_info and draws either a win or a defeat, one set of nodes being hidden
 * whenever the other shows. A win fills the reward list and then starts the routine that reveals
 * it; a defeat draws its marks from the counter instead. Both the button and the back key end in
 * LeaveCurrentScene.
 */
#include "features/championship/fight/championship_finish_panel.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/character_defs.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/role/counter_model.h"
#include "net/records/ch_equip.h"
#include "net/records/counters.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/back_key.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kRevealed = 8;

}  // namespace

ChampionshipFinishPanel::ChampionshipFinishPanel()
    : MyPanel2({.tree = "championships_result2", .background = BackgroundMode::SolidColor}) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_ok", [] { PluginMM::scene->LeaveCurrentScene(); });
  // It blocks nothing below, as the championship's windows do, yet the back key is its own while it shows: asked once
  // for the window's life, however often it shows.
  BackKey::TakeWhileShown(this);
}

bool ChampionshipFinishPanel::OnPressBack() {
  PluginMM::scene->LeaveCurrentScene();
  return true;
}

void ChampionshipFinishPanel::OnRefresh() {
  const auto& finish = PluginMM::championship->model->finish_info;
  // Without a stored result nothing is drawn, and the nodes keep the state they had.
  if (!finish) return;
  SetActive("title_win", finish->is_win);
  SetActive("title_lose", !finish->is_win);
  SetText("item_result/result_info/info1/Text2", finish->win_score);
  SetText("item_result/result_info/info2/Text2", finish->hard_score);
  // The total is summed here from the two parts: 30 and 12 show 42.
  SetText("item_result/result_info/score/score", finish->win_score + finish->hard_score);
  SetActive("content", finish->is_win);
  SetActive("defeated_info", !finish->is_win);
  if (finish->is_win) {
    _rewards->UpdateItems(finish->equips, &ChampionshipFinishPanel::UpdateRewards);
    // The list has to be filled first, since the animation runs over the tiles that UpdateRewards
    // has just drawn hidden.
    StartTask("_UpdatePanel", _UpdatePanel());
    return;
  }
  const auto defeats = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
  // Title and scores are already drawn by now, so a missing counter costs only the marks.
  if (!defeats) return;
  // A mark for each defeat allowed, those used, this one among them, shown.
  Array<bool> used;
  for (int32_t index = 0; index < defeats->now_storeup_count; ++index) used.push_back(index < defeats->count);
  _defeats->UpdateItems(used, [](Weak<SceneObject> item, bool mark) { mygui_ext::SetActive(item, "pic", mark); });
}

void ChampionshipFinishPanel::UpdateRewards(Weak<SceneObject> item, Ref<PackChEquip::gift_equip> data) {
  // The tile drawer takes an item, not a gift record, so a temporary one carries over just the id
  // and the number.
  const auto equip = New<entity::EquipItem>();
  equip->equip_id = data->equip_id;
  equip->stack_num = data->equip_num;
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox3x");
  TollgateUtils::UpdateEquipItemV3(box, equip);
  // Hidden only after it is drawn, so the box is complete when the reveal turns it on.
  box->SetActive(false);
}

Routine ChampionshipFinishPanel::_UpdatePanel() {
  co_yield Task::Call(TollgateControl::_PlayListAnim(_rewards.get(), true, kRevealed));
}

}  // namespace dravik
