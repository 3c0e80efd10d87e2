/*
 * Picks the advice for a lost battle and leads the player to the chosen feature. ShowPanel is the
 * gate; past it, OnRefresh filters the table of ways by unlocked feature and by scene, and
 * attaches each way to its row's button. GoTo reads the way back from the tapped button.
 */
#include "ui/common/fail/fight_fail_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "features/role/character_control.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

constexpr int32_t kLastAdvisedStage = 106100;

}  // namespace

FightFailPanel::FightFailPanel() : MyPanel2(Dialog("fail_tip_panel", {.closes_on = {"btn_sure", CompId::OUTSIDE}})) {
  ClickOn("btn_goto", &FightFailPanel::GoTo);
}

Ref<FightFailPanel> FightFailPanel::ShowPanel(int32_t last_scene_sort_id) {
  const auto& role = PluginMM::character->model->Character;
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHANBAI_REMIND)) return nullptr;
  // Stage 106100 itself still gets the advice; 106101 does not.
  if (!role || role->max_tollgate_id > kLastAdvisedStage) return nullptr;
  return ShowOne<FightFailPanel>(last_scene_sort_id);
}

void FightFailPanel::OnRefresh() {
  const std::string scene = std::to_string(last_scene_sortid);
  Array<Ref<entity::StrongWay>> ways;
  for (const auto& way : DB::StrongWayList) {
    // A fun_id of 0 means plain advice with no feature behind it, so it needs no unlock and its
    // row hides the button.
    if (way->fun_id != 0 && !PluginMM::funopen->IsFuncOpen(way->fun_id)) continue;
    // Split first, so that whole ids are compared: scene 12 is not hidden by "112,120".
    if (!way->notshow_scene_sortid.empty() && Split(way->notshow_scene_sortid, ',').Contains(scene)) continue;
    ways.push_back(way);
  }
  _ways->UpdateItems(ways, [](Weak<SceneObject> item, Ref<entity::StrongWay> way) {
    mygui_ext::SetData(item, way);
    mygui_ext::SetText(item, "title", way->title);
    mygui_ext::SetText(item, "content", way->desc);
    mygui_ext::SetRawImage(item, "Image", way->icon);
    const Weak<SceneObject> go = mygui_ext::FindChild(item, "btn_goto");
    mygui_ext::SetData(go, way);
    go->SetActive(way->fun_id > 0);
  });
}

void FightFailPanel::GoTo() {
  if (const Ref<entity::StrongWay> way = SenderData<entity::StrongWay>()) PluginMM::funopen->GotoFunction(way->fun_id);
  PlayHide();
}

}  // namespace dravik
