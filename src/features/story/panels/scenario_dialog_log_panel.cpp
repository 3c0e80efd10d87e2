/*
 * Draws the story's lines as a list, through one panel that is made on first use and kept for
 * later calls. ShowLog stores the lines before showing, since OnRefresh reads them from the panel;
 * OnInitItem then fills an item per line.
 */
#include "features/story/panels/scenario_dialog_log_panel.h"

#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {

ScenarioDialogLogPanel::ScenarioDialogLogPanel()
    : MyPanel2(Dialog("dialog_log_tips", {.depth = PanelDepth::Scenario})) {}

Ref<ScenarioDialogLogPanel> ScenarioDialogLogPanel::ShowLog(ScenarioDialogLogs logs) {
  Ref<ScenarioDialogLogPanel>& panel = detail::g_one_panel<ScenarioDialogLogPanel>;
  if (!panel) panel = New<ScenarioDialogLogPanel>();
  panel->_logs = std::move(logs);
  if (!panel->IsShow()) panel->Show();
  return panel;
}

void ScenarioDialogLogPanel::OnRefresh() {
  _list->UpdateItems(_logs.Copy(), {this, &ScenarioDialogLogPanel::OnInitItem});
}

void ScenarioDialogLogPanel::OnInitItem(Weak<SceneObject> item, Ref<ScenarioDialogLog> log) {
  mygui_ext::SetText(mygui_ext::FindChild(item, "desc"), log->text);
  // An empty nick is what marks narration: the item gets the other background and its name box is
  // switched off.
  const bool narration = log->nick.empty();
  mygui_ext::SetSprite(item, "bg", narration ? "story_dialog/bg_log2" : "story_dialog/bg_log1");
  mygui_ext::SetActive(item, "role_name_info", !narration);
  if (!narration) mygui_ext::SetText(mygui_ext::FindChild(item, "role_name_info/Text"), log->nick);
  mygui_ext::SetActive(item, "btn_voice", false);
}

}  // namespace dravik
