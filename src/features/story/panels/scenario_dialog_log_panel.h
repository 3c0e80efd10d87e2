#pragma once

#include "features/story/panels/scenario_dialog_panel.h"

namespace dravik {

class List;

/// The lines said since the story dialog opened, oldest first: narration without a name, a speaker's with one.
class ScenarioDialogLogPanel : public MyPanel2 {
 public:
  ScenarioDialogLogPanel();

  /// Shows the dialog's own list; while the log is shown, only the list it holds changes.
  static Ref<ScenarioDialogLogPanel> ShowLog(ScenarioDialogLogs logs);

 private:
  void OnRefresh() override;
  void OnInitItem(Weak<SceneObject> item, Ref<ScenarioDialogLog> log);

  ScenarioDialogLogs _logs;
  Node<List> _list{this, "content"};
};

}  // namespace dravik
