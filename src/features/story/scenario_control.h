#pragma once

#include "core/log/log.h"
#include "core/module/module.h"
#include "features/story/scenario_model.h"

namespace dravik {

class ScenarioDialogPanel;
namespace scenario {
class TriggerManager;
}

/// The stories: the one door through which scenes and battles load, fire and wait for their scripted stories, the one
/// dialog panel they are told on, and the choice to skip them.
class ScenarioControl : public Control {
 public:
  void OnAppInit() override;
  /// A change of server forgets the scenes whose story was skipped.
  void OnRestart() override;

  /// The scene whose entry offers the skip prompt, while the story feature is open.
  static constexpr int32_t kPromptScene = 301001;
  /// While set, no story starts. For developers.
  static inline bool Test_CloseScenario = false;
  static inline Log2& Log = Log2::Create("scenario", false);

  void InitSkipConfig();
  /// Builds the dialog panel, hidden, once before the first scene.
  Routine PrepareDialogPanel();
  /// Loads the current scene's triggers; `ScenarioLoaded` is false until it ends.
  Routine LoadScenario();
  bool ScenarioLoaded() const { return _scenario_loaded; }
  void OnPrepareScene();
  void OnEnterScene();
  void Stop();
  /// The player asks to skip; refused with a tip while a running story may not be skipped.
  void Skip();
  /// Every skippable story of the scene is passed over: stories off, a passed stage replayed, or a skipped scene.
  bool NeedSkipAll() const;
  void UpdateSkipAllFlag();
  bool NeedWaitScenarioEnd() const;

  bool HasFightWaveScenario(int wave_id, bool enemy_has_appear) const;
  void OnFightWave(int wave_id, bool enemy_has_appear);
  bool HasFightTurnScenario(int turn) const;
  void OnFightTurn(int turn);
  bool HasAssistScenario() const;
  void OnFightAssist();
  void OnBeforeAction();
  void OnFightWin();
  /// The main city's story of the furthest stage passed.
  bool HasPassTollgateScenario(int tollgate_id) const;
  void OnPassTollgate(int tollgate_id);

  /// Null before `PrepareDialogPanel`.
  Ref<ScenarioDialogPanel> GetDialogPanel() const { return _dialog_panel; }
  Ref<ScenarioDialogPanel> ShowDialogPanel(bool show);
  bool IsScenarioPanelShow() const;

  /// Loads every scene's trigger file, for their errors to show in the log.
  void TestAllCsv();
  Routine _TestAllCsv();
  /// Runs the developers' trigger file "trigger_test.csv", whose TriggerTest triggers start at once.
  void RunTriggerTestCSV();

  const Array<int32_t>& SkipScenarioIds() const { return _skip_scenario_ids; }
  const Ref<scenario::TriggerManager>& Manager() const { return _mgr; }

  const Ref<ScenarioModel> model = NewModel<ScenarioModel>(this);

 private:
  void SaveSkipConfig() const;
  Routine _RunTriggerTestCSV();

  Ref<scenario::TriggerManager> _mgr;
  /// Kept, not by `ShowOne`: made and shown once before a story needs it, then its dialog is switched on and off
  /// inside the window, which stays.
  Ref<ScenarioDialogPanel> _dialog_panel;
  Array<int32_t> _skip_scenario_ids;
  bool _prepared_dialog = false;
  bool _scenario_loaded = false;
};

}  // namespace dravik
