/*
 * Builds the window with three buttons that asks about stories, and turns each choice into a
 * closing tip. Every button hides the window first. Only the third goes further: it stores the
 * opt-out in the saved settings, reports it and skips the running story through the scenario
 * control.
 */
#include "features/story/panels/scenario_skip_panel.h"

#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "features/story/scenario_control.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

ScenarioSkipPanel::ScenarioSkipPanel() : MyPanel2(Dialog("juqing_pass_tips", {.depth = PanelDepth::ComfirmPanel})) {
  ClickOn("btn1", &ScenarioSkipPanel::Watch);
  ClickOn("btn2", &ScenarioSkipPanel::AskAgain);
  ClickOn("btn3", &ScenarioSkipPanel::StopAll);
}

void ScenarioSkipPanel::Watch() {
  PlayHide();
  BaseMM::notice->ShowTip(Lang::GetString("scenario_not_stop"));
}

void ScenarioSkipPanel::AskAgain() {
  PlayHide();
  BaseMM::notice->ShowTip(Lang::GetString("scenario_not_stop2"));
}

void ScenarioSkipPanel::StopAll() {
  PlayHide();
  BaseMM::notice->ShowTip(Lang::GetString("scenario_stop_all"));
  App::save_config->SkipTalkTimes = 0;
  App::save_config->StopTalking = true;
  ReportManager::Instance()->ReportCharacterAttrib(Value::TableOf({{"close_dialog", true}}).AsTable());
  App::save_config->SetDirty();
  // The opt-out is stored by now, so it holds even when `Skip` refuses because the running story
  // may not be skipped.
  PluginMM::scenario->Skip();
}

}  // namespace dravik
