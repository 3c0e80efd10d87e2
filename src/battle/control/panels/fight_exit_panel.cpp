/*
 * Fills a small dialog with the stage's title and wires its two buttons. Leaving is handed to the
 * behaviour of the current scene and the settings to the fight control, and both close the dialog
 * afterwards.
 */
#include "battle/control/panels/fight_exit_panel.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle_scene.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_control.h"
#include "resource/managers/sound_manager.h"

namespace dravik {
namespace {

constexpr int32_t kEventStage = 2;

/// Empty outside the campaign.
std::string StageTitle() {
  const int32_t id = PluginMM::tollgate->model->enter_tollgate_id();
  // An entered id is not enough, since another sort of battle may be running; both must point to
  // the campaign.
  if (id == 0 || fight::BattleScene::Sort() != SceneDefs::SCENE_SORT_ID_TOLLGATE) return {};
  const auto stage = DB::TollgateBaseMap[id];
  // An event's stage takes two lines, the event's title and below it its own in brackets. Without
  // a row in the event list it falls back to its own title.
  if (stage->parent_sort_id != kEventStage) return stage->title;
  const auto entry = DB::EventTollgateList.Find([&](const auto& row) { return row->tollgate_id == id; });
  return entry ? Format("{0}\n({1})", DB::EventBaseMap[entry->event_id]->title, stage->title) : stage->title;
}

}  // namespace

FightExitPanel::FightExitPanel()
    : MyPanel2(Dialog("system_tips1", {.effect = ShowEffect::TipsPanel, .closes_on = {CompId::OUTSIDE}})) {
  ClickOn("tn_exit_game", &FightExitPanel::LeaveStage);
  ClickOn("btn_setup", &FightExitPanel::OpenSettings);
}

void FightExitPanel::OnRefresh() { SetText("title", StageTitle()); }

void FightExitPanel::LeaveStage() {
  BaseMM::sound->PlayUISound("click");
  PluginMM::scene->CurrentBehavior()->ShowLeave();
  PlayHide();
}

void FightExitPanel::OpenSettings() {
  PluginMM::fight->ShowSettingPanel();
  PlayHide();
}

}  // namespace dravik
