/*
 * Runs the home scene in which the campaign map stands in for the town, by driving the panel that
 * mainCity owns. Prepare waits for the stage progress and shows the map, EnterScene starts the
 * scenario check as a task of its own, and LeaveScene hides the map again.
 */
#include "features/main_city/main_city_empty_control.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task_runners.h"
#include "data/defs/common_defs.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/gift/gift_control.h"
#include "features/main_city/main_city_control.h"
#include "features/story/scenario_control.h"
#include "net/dispatch/network.h"

namespace dravik {

void MainCityEmptyControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(SceneDefs::SCENE_SORT_ID_TOLLGATE_MAP, this);
}

Routine MainCityEmptyControl::Prepare() {
  // Set before the wait, which has no time limit and ends only when the progress is there.
  Network::SetBlockRecvLuaCode(Network::kBlockNone);
  while (!PluginMM::tollgate->model->tollgote_info) co_yield 0;
  PluginMM::mainCity->ShowTollgatePanelForScene();
  PluginMM::gift->HandleUpdateFirstShow();
}

void MainCityEmptyControl::EnterScene() {
  PluginMM::mainCity->SkipFirstEntry();
  SceneTask::Run(CheckScenario());
}

void MainCityEmptyControl::LeaveScene() { PluginMM::mainCity->HideTollgatePanel(true); }

Routine MainCityEmptyControl::CheckScenario() {
  while (!PluginMM::tollgate->model->tollgote_info) co_yield 0;
  const int passed_id = PluginMM::tollgate->model->tollgote_info->pass_tollgate_id;
  // Leaving here comes before the map's elements are hidden, so nothing needs restoring.
  if (passed_id < 1 || !PluginMM::scenario->HasPassTollgateScenario(passed_id) ||
      PluginMM::scenario->model->HasTriggeredPassScenario(passed_id)) {
    co_return;
  }
  PluginMM::mainCity->HideTollgateMapElement();
  PluginMM::scenario->OnPassTollgate(passed_id);
  while (PluginMM::scenario->NeedWaitScenarioEnd()) co_yield 0;
  // Added only after the scenario has ended; a run cut short leaves the id unadded.
  PluginMM::scenario->model->AddScenarioID(passed_id);
  PluginMM::mainCity->ShowTollgateMapElement();
}

}  // namespace dravik
