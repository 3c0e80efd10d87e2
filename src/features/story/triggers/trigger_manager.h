#pragma once

#include "features/story/triggers/trigger_base.h"

namespace dravik {
class Task;
}

namespace dravik::scenario {

class TriggerBundle;
class TriggerRunner;

/// Runs the story triggers of the current scene: turns each scene and battle moment into an event, offers it to every
/// idle trigger in file order, steps the running ones once a frame and skips them behind a black fade.
class TriggerManager : public Object {
 public:
  /// Replaces the current triggers with the bundle's.
  Routine LoadScenario(Ref<TriggerBundle> bundle);
  void OnPrepareScene();
  void OnEnterScene();
  /// Fires `evt` (from TriggerTest on) and starts the update routine.
  void StartRunnerList(EventCommand evt);
  void Stop();
  /// Runs a trigger file's text, whose TriggerTest triggers start.
  void DebugRunScript(std::string_view text);
  void UpdateSkipAllFlag();
  bool SkipAll() const { return _skip_all; }

  void FireEvent_FightWin();
  void FireEvent_BeforeAction();
  void FireEvent_Assist();
  void FireEvent_FightTurn(int turn);
  void FireEvent_FightWave(int wave_id, bool enemy_has_appear);
  void FireEvent_PassTollgate(int tollgate_id);
  void FireEvent_AfterTrigger(std::string_view id);

  bool HasFightTurnScenario(int turn);
  bool HasFightWaveScenario(int wave_id, bool enemy_has_appear);
  bool HasPassTollgateScenario(int tollgate_id);
  bool HasAssistScenario();
  bool HasEvent(EventCommand cmd, std::string_view arg1, std::string_view arg2);
  /// The first idle runner, in file order, whose event row matches.
  Ref<TriggerRunner> GetEventRunner(EventCommand cmd, std::string_view arg1, std::string_view arg2);
  Ref<TriggerRunner> GetAfterRunner(std::string_view id);
  /// Offers the event to `runner` alone, or with none to every runner.
  void ProcessEvent(const Ref<TriggerRunner>& runner, EventCommand cmd, std::string_view arg1, std::string_view arg2);

  /// False while a running trigger may not be skipped.
  bool CanSkipNow() const;
  void Skip();
  bool NeedWaitScenarioEnd() const;
  /// Closes the dialog once no trigger runs.
  void CheckHideDialog();

  /// The runners in file order; null without a trigger file.
  const SharedArray<Ref<TriggerRunner>>& RunnerList() const { return _runner_list; }
  bool HasError() const { return _has_error; }

  /// The event as a row: its name as `cmd`, its arguments as `arg1` and `arg2`.
  static Ref<TriggerBase> MakeEvent(EventCommand cmd, std::string_view arg1, std::string_view arg2);

 private:
  Routine _BuildRunnerList(Ref<TriggerBundle> bundle);
  void InitBundle(const Ref<TriggerBundle>& bundle);
  Routine Update();
  Routine _DoSkip();
  bool AnyRunning() const;

  bool _has_error = false;
  bool _in_mcity = false;
  SharedArray<Ref<TriggerRunner>> _runner_list;
  Ref<Task> _task_update;
  Ref<Task> _skip_task;
  bool _skip_all = false;
};

}  // namespace dravik::scenario
