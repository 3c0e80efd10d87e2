#pragma once

#include "core/module/module.h"
#include "features/story/scenario_model.h"

namespace dravik {

// TODO(story): load the scene's triggers and fire them at these events.
class ScenarioControl : public Control {
 public:
  const Ref<ScenarioModel> model = NewModel<ScenarioModel>(this);
  // TODO(story): the stories of cleared stages.
  bool HasPassTollgateScenario(int tollgate_id) const { return false; }
  void OnPassTollgate(int tollgate_id) {}
  Routine PrepareDialogPanel() { co_return; }
  Routine LoadScenario() { co_return; }
  bool ScenarioLoaded() const { return true; }
  void OnPrepareScene() {}
  void OnEnterScene() {}
  void Stop() {}
  void ShowDialogPanel(bool show) {}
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
};

}  // namespace dravik
