#pragma once

#include "core/log/log.h"
#include "core/module/module.h"
#include "features/story/scenario_model.h"

namespace dravik {

class ScenarioDialogPanel;

// TODO(story): load the scene's triggers and fire them at these events.
/// The stories: the one door through which scenes and battles load, fire and wait for their scripted stories, the one
/// dialog panel they are told on, and the choice to skip them.
class ScenarioControl : public Control {
 public:
  /// The scene whose entry offers the skip prompt, while the story feature is open.
  static constexpr int32_t kPromptScene = 301001;
  /// While set, no story starts. For developers.
  static inline bool Test_CloseScenario = false;
  static inline Log2& Log = Log2::Create("scenario", false);

  void InitSkipConfig() {}
  /// Builds the dialog panel, hidden, once before the first scene.
  Routine PrepareDialogPanel() { co_return; }
  /// Loads the current scene's triggers; `ScenarioLoaded` is false until it ends.
  Routine LoadScenario() { co_return; }
  bool ScenarioLoaded() const { return true; }
  void OnPrepareScene() {}
  void OnEnterScene() {}
  void Stop() {}
  /// The player asks to skip; refused with a tip while a running story may not be skipped.
  void Skip() {}
  /// Every skippable story of the scene is passed over: stories off, a passed stage replayed, or a skipped scene.
  bool NeedSkipAll() const { return false; }
  void UpdateSkipAllFlag() {}
  bool NeedWaitScenarioEnd() const { return false; }

  bool HasFightWaveScenario(int wave_id, bool enemy_has_appear) const { return false; }
  void OnFightWave(int wave_id, bool enemy_has_appear) {}
  bool HasFightTurnScenario(int turn) const { return false; }
  void OnFightTurn(int turn) {}
  bool HasAssistScenario() const { return false; }
  void OnFightAssist() {}
  void OnBeforeAction() {}
  void OnFightWin() {}
  // TODO(story): the stories of cleared stages.
  /// The main city's story of the furthest stage passed.
  bool HasPassTollgateScenario(int tollgate_id) const { return false; }
  void OnPassTollgate(int tollgate_id) {}

  /// Null before `PrepareDialogPanel`.
  Ref<ScenarioDialogPanel> GetDialogPanel() const { return nullptr; }
  Ref<ScenarioDialogPanel> ShowDialogPanel(bool show) { return nullptr; }
  bool IsScenarioPanelShow() const { return false; }

  /// Loads every scene's trigger file, for their errors to show in the log.
  void TestAllCsv() {}
  /// Runs "trigger_test.csv" of the local resources.
  void RunTriggerTestCSV() {}

  const Ref<ScenarioModel> model = NewModel<ScenarioModel>(this);
};

}  // namespace dravik
