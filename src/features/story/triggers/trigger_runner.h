#pragma once

#include "features/story/triggers/trigger_base.h"

namespace dravik {
class ScenarioDialogPanel;
class Task;
class TaskRunner;
}  // namespace dravik

namespace dravik::scenario {

class ActionBlock;
class EventBlock;
class TriggerBlock;
class TriggerManager;

NAMED_ENUM(RunnerState, Idle = 0, Runing = 1);

/// One trigger of a scene brought to life: an event starts it, and it walks its actions in order, those that take time
/// side by side as its sub-tasks, waiting only where the list says. Its manager steps it once a frame.
class TriggerRunner : public Object {
 public:
  explicit TriggerRunner(Ref<TriggerBlock> block);

  void SetManager(const Ref<TriggerManager>& mgr) { _mgr = mgr; }
  const std::string& Id() const { return _id; }
  RunnerState State() const { return _state; }
  bool IsRunning() const { return _state == RunnerState::Runing; }
  bool IsCanSkip() const { return _can_skip; }
  const Ref<TriggerBlock>& Block() const { return _block; }

  /// The last SetSkip of the list decides whether a skip may cut the trigger short.
  void CheckIsCanSkip();
  bool HasEvent(const Ref<TriggerBase>& cur_event, bool check_cond);
  Ref<ActionBlock> GetValidAction(const Ref<TriggerBase>& cur_event, bool check_cond);
  static bool CheckEvent(const Ref<EventBlock>& evt_block, const Ref<TriggerBase>& cur_event);
  /// Every argument of `want_evt` has a value in `cur_evt`'s first argument of that name, the same text.
  static bool CheckEvent(const Ref<TriggerBase>& want_evt, const Ref<TriggerBase>& cur_evt);
  void CheckAndRun(const Ref<TriggerBase>& cur_event, bool check_cond, EventCommand cmd);

  /// Starts the walk, whose first step runs inside this call. Under skip-all a skippable trigger passes to its
  /// after-runner. A trigger that is already running goes on as it is.
  void Run();
  void Update();
  void Stop();
  /// Settles the lasting effects of the actions not reached, then stops.
  void Skip();
  Ref<Task> RunSubTask(Routine routine);
  void RunAction(const Ref<TriggerBase>& act);
  Routine Wait(Ref<TriggerBase> act);

  Ref<ScenarioDialogPanel> StartDialog(Optional<std::string> npc_1, Optional<std::string> npc_2,
                                       Optional<std::string> npc_3, bool hide);
  void StopDialog();
  void SetCanSkip(bool b);
  /// Restores the normal cameras from a film camera.
  static void StopFilmCamera();
  static void CloseRoom_Skip();
  void Dump(std::string& sb, std::string_view prefix) const;

  /// Callers of `NeedWaitScenarioEnd` wait while it runs; cleared for good by its first battle lesson.
  bool NeedWaitEnd = true;
  /// Text pages of the whole trigger, and those the dialog has shown.
  int TotalTextCount = 0;
  int CurrentTextCount = 0;
  /// The trigger started when this one ends.
  Weak<TriggerRunner> AfterRunner;

  /// How long an action waits for the server or a window before it warns and ends, in seconds of game time.
  static constexpr float kActionPatience = 10;

  /// Told of each action that a walk runs (not of those that a rune section passes over), and of each walk's end:
  /// true past its last action, false when it was stopped or skipped before. The tours follow the stories by them.
  static inline Multicast<Ref<TriggerRunner>, Ref<TriggerBase>> ActionRunEvent;
  static inline Multicast<Ref<TriggerRunner>, bool> WalkEndEvent;

 private:
  Routine _StartRun();
  void _LeaveRun();
  bool SubTasksDone() const;
  Routine WaitSubTasks();
  void SettleSkipped(const Ref<TriggerBase>& act);
  bool SkipAllOn() const;
  Ref<ScenarioDialogPanel> Narration();
  Ref<ScenarioDialogPanel> CurrentDialog() const;
  Routine ObjAction(Routine routine);

  // The actions.
  Routine BlackScreen(Ref<TriggerBase> act);
  Routine WhiteScreen(Ref<TriggerBase> act);
  Routine Blackout(Ref<TriggerBase> act);
  Routine OldFilm(Ref<TriggerBase> act);
  void SetTime(const Ref<TriggerBase>& act);
  Routine SetNpcRes(Ref<TriggerBase> act);
  Routine NpcTalk(Ref<TriggerBase> act);
  Routine FocusNpc(Ref<TriggerBase> act);
  Routine ShockNpc(Ref<TriggerBase> act);
  Routine ShowText(Ref<TriggerBase> act);
  Routine ShowUI(Ref<TriggerBase> act);
  Routine ShowImage(Ref<TriggerBase> act);
  void PlayEffect(const Ref<TriggerBase>& act);
  void StopEffect(const Ref<TriggerBase>& act);
  void PlayWorldEffect(const Ref<TriggerBase>& act);
  Routine CameraAnim(Ref<TriggerBase> act);
  Routine FilmCamera(Ref<TriggerBase> act);
  Routine FilmCameraEnd(Ref<TriggerBase> act);
  Routine ObjAdd(Ref<TriggerBase> act);
  Routine ObjAdd_Pos(Ref<TriggerBase> act);
  Routine ObjAnim(Ref<TriggerBase> act);
  Routine ObjShadow(Ref<TriggerBase> act);
  Routine ObjAnimSpeed(Ref<TriggerBase> act);
  Routine ObjMove(Ref<TriggerBase> act);
  Routine ObjMove_Pos(Ref<TriggerBase> act);
  Routine ObjDel(Ref<TriggerBase> act);
  Routine HideRole(Ref<TriggerBase> act);
  void SoundPlay(const Ref<TriggerBase>& act);
  static void BGMPlay(const Ref<TriggerBase>& act);
  void BGMStop(const Ref<TriggerBase>& act);
  Routine ChooseSex(Ref<TriggerBase> act);
  Routine GetRune(Ref<TriggerBase> act);
  void SetCanSkip(const Ref<TriggerBase>& act);
  Routine FightStudy_UseSkill(Ref<TriggerBase> act);
  Routine FightStudy_Trimatch(Ref<TriggerBase> act);
  Routine FightStudy_MulXiao(Ref<TriggerBase> act);
  Routine FightStudy_Attrib(Ref<TriggerBase> act);
  Routine FightStudy_UseEquip(Ref<TriggerBase> act);
  Routine FightStudy_Combo(Ref<TriggerBase> act);
  Routine FightStudy_Buffer(Ref<TriggerBase> act);

  Weak<TriggerManager> _mgr;
  bool _can_skip = true;
  std::string _id;
  Ref<TriggerBlock> _block;
  RunnerState _state = RunnerState::Idle;
  Ref<Task> _main_task;
  Ref<TaskRunner> _sub_tasks;
  bool _skip_rune = false;
  int _wait_rune_id = 0;
  bool _end_hide_dialog = true;
  SharedArray<Ref<TriggerBase>> _cmd_list;
  int _running_cmd_index = -1;
};

}  // namespace dravik::scenario
