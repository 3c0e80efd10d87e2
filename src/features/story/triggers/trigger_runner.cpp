/*
 * Carries one story trigger from the event that starts it to the end of its action list. A
 * matching event leads through `CheckAndRun` to `Run`, which picks the runner to start and hands
 * `_StartRun` to the main task. That routine takes the actions in order: `RunAction` either
 * finishes one on the spot or starts it as a sub-task, and the walk then waits or goes on.
 * `_state` and `_cmd_list` are shared by the walk, `Stop` and `Skip`; a null list tells a walk
 * still in its loop that it was stopped. `Update` has to be called regularly, since it steps the
 * main task and the sub-tasks.
 */
#include "features/story/triggers/trigger_runner.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_model.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_blocks.h"
#include "features/story/triggers/trigger_manager.h"
#include "platform/host/clock.h"
#include "ui/common/fade/screen_fades.h"

namespace dravik::scenario {
namespace {

/// The Wait action checks the game clock this often, in milliseconds.
constexpr int kWaitStep = 100;

/// The runners of an after-chain from `first`, each once: a chain that leads back into itself ends there.
template <class Visit>
void WalkChain(const Ref<TriggerRunner>& first, Visit visit) {
  // `AfterRunner` is weak, so the walk also ends where the next runner no longer exists. `runner`
  // holds a strong reference to the one being visited.
  Array<const TriggerRunner*> met;
  for (Ref<TriggerRunner> runner = first; runner && !met.Contains(runner.get()); runner = runner->AfterRunner.Lock()) {
    met.push_back(runner.get());
    if (!visit(runner)) return;
  }
}

bool IsTextAction(ActionCommand kind) { return kind == ActionCommand::ShowText || kind == ActionCommand::NpcTalk; }

// After these kinds the walk waits for all sub-tasks, also those that earlier actions started, not
// just the one begun by the action itself.
bool WaitsForAll(ActionCommand kind) {
  return kind == ActionCommand::NpcTalk || kind == ActionCommand::SetNpcRes || kind == ActionCommand::ShowText;
}

}  // namespace

// `_id` is read from `block` before `block` is moved away: members are initialised in the order of
// their declaration, and `_id` is declared ahead of `_block`. Swapping the two declarations would
// read from a moved-from reference.
TriggerRunner::TriggerRunner(Ref<TriggerBlock> block)
    : _id(block->id), _block(std::move(block)), _main_task(New<Task>(false)), _sub_tasks(New<TaskRunner>()) {
  if (_block->type != TriggerCommand::Trigger) {
    throw UsageError("TriggerRunner(), invalid type:" + EnumName(_block->type));
  }
}

// A list without SetSkip leaves `_can_skip` as it was, true from the start. A SetSkip without a
// "skip" argument counts as 0 and forbids skipping.
void TriggerRunner::CheckIsCanSkip() {
  if (!_block->event_block) return;
  for (const Ref<TriggerBase>& act : _block->event_block->act_block->cmd_list) {
    if (act->ActionCommand() == ActionCommand::SetSkip) _can_skip = act->GetInt("skip", 0) != 0;
  }
}

// A running trigger matches no event, so an event that comes again during the walk does not
// restart it.
bool TriggerRunner::HasEvent(const Ref<TriggerBase>& cur_event, bool /*check_cond*/) {
  if (IsRunning()) return false;
  bool matches = false;
  Guarded([&] { matches = CheckEvent(_block->event_block, cur_event); });
  return matches;
}

// A match implies that the event block exists, because `CheckEvent` refuses a null one; that is
// why it is dereferenced without a test here.
Ref<ActionBlock> TriggerRunner::GetValidAction(const Ref<TriggerBase>& cur_event, bool check_cond) {
  return HasEvent(cur_event, check_cond) ? _block->event_block->act_block : nullptr;
}

bool TriggerRunner::CheckEvent(const Ref<EventBlock>& evt_block, const Ref<TriggerBase>& cur_event) {
  return evt_block && CheckEvent(evt_block->evt, cur_event);
}

// The test goes one way: arguments that only `cur_evt` has are ignored. Wanting id=3 matches an
// event with id=3 and pos=1, but not one without id. A wanted event without arguments matches each
// event of the same command.
bool TriggerRunner::CheckEvent(const Ref<TriggerBase>& want_evt, const Ref<TriggerBase>& cur_evt) {
  if (want_evt->cmd != cur_evt->cmd) return false;
  for (const ParamInfo& want : want_evt->GetParams()) {
    const ParamInfo* have = cur_evt->FindParam(want.name);
    if (!want.value || !have || have->value != want.value) return false;
  }
  return true;
}

void TriggerRunner::CheckAndRun(const Ref<TriggerBase>& cur_event, bool check_cond, EventCommand cmd) {
  Guarded([&] {
    if (!HasEvent(cur_event, check_cond)) return;
    // Cleared before `Run`, whose first step already walks the list: a list without waits reaches
    // the check of this flag before `Run` returns.
    if (cmd == EventCommand::PrepareScene || cmd == EventCommand::SceneEnter) _end_hide_dialog = false;
    Run();
  });
}

bool TriggerRunner::SkipAllOn() const { return _mgr && _mgr->SkipAll(); }

// Under skip-all, with A and B skippable and C not, running A in the chain A, B, C starts C alone.
// If all of the chain can be skipped, `target` stays null and nothing starts.
void TriggerRunner::Run() {
  Ref<TriggerRunner> target;
  WalkChain(Ref<TriggerRunner>(this), [&](const Ref<TriggerRunner>& runner) {
    if (runner->SkipAllOn() && runner->IsCanSkip()) return true;
    target = runner;
    return false;
  });
  if (!target) return;
  if (target->IsRunning()) {
    HostLog::Warning(Log2::Format("scenario", "trigger " + target->Id() + " is running already"));
    return;
  }
  // The state is set before `Start`, because a short list can finish inside that call; set
  // afterwards, it would mark a finished trigger as running.
  target->_state = RunnerState::Runing;
  target->_main_task->Start(target->_StartRun());
}

Routine TriggerRunner::_StartRun() {
  // Without an event block the walk ends before its leave step is registered, so it is `Update`
  // that brings the state back to Idle.
  if (!_block->event_block) co_return;
  // The captured reference keeps the runner alive for as long as the leave step is held.
  Task::SetLeave([self = Ref<TriggerRunner>(this)] { self->_LeaveRun(); });
  // This is the skip setting of the dialog panel, not `_can_skip`. A SetSkip action further down
  // the list may change it again.
  SetCanSkip(true);
  _wait_rune_id = 0;
  _skip_rune = false;
  TotalTextCount = 0;
  CurrentTextCount = 0;
  _cmd_list = _block->event_block->act_block->cmd_list;
  // Pages are separated by '|', so the text "a|b|c" adds 3. The count covers the whole list,
  // including texts in a rune section that the walk may pass over later.
  for (const Ref<TriggerBase>& act : _cmd_list) {
    if (IsTextAction(act->ActionCommand()) && act->HasArg("text")) {
      TotalTextCount += Split(act->GetText(), '|').size();
    }
  }
  // The loop works on its own copy, since `Stop` may null `_cmd_list` while an action is being
  // run.
  const Array<Ref<TriggerBase>> actions = _cmd_list.Copy();
  for (int index = 0; index < actions.size(); ++index) {
    if (!_cmd_list) co_return;  // Stopped inside the last action.
    // `Skip` reads this index to know where the actions not yet reached begin.
    _running_cmd_index = index;
    const Ref<TriggerBase>& act = actions[index];
    const ActionCommand kind = act->ActionCommand();
    // BeginRune is announced even inside a section being passed over, because it decides anew
    // whether to skip. The EndRune that closes a skipped section is not announced, as `_skip_rune`
    // is still set here.
    if (kind == ActionCommand::BeginRune || !_skip_rune) ActionRunEvent.InvokeGuarded(this, act);
    if (kind == ActionCommand::BeginRune) {
      const int rune_id = act->GetInt("rune_id", 0);
      const Ref<entity::RuneBase> rune = rune_id >= 1 ? RuneModel::GetRuneInfo(rune_id) : nullptr;
      // The section is passed over when the id is below 1 or the rune's `get` is set. A rune that
      // the look-up does not find counts as not obtained: with id 7 and no such rune, the section
      // plays and `_wait_rune_id` becomes 7.
      _skip_rune = rune_id < 1 || (rune && rune->get);
      _wait_rune_id = _skip_rune ? 0 : rune_id;
    } else if (_skip_rune) {
      if (kind == ActionCommand::EndRune) {
        _skip_rune = false;
        _wait_rune_id = 0;
      }
    } else if (kind == ActionCommand::EndRune) {
      // A section that was played ends only when its sub-tasks have ended, so what follows it does
      // not overlap with it.
      if (!SubTasksDone()) co_yield Task::Call(WaitSubTasks());
    } else if (kind == ActionCommand::Wait) {
      // Wait runs as a call of the main task and not as a sub-task, which is what holds up the
      // list.
      co_yield Task::Call(Wait(act));
    } else {
      try {
        RunAction(act);
      } catch (const std::exception& e) {
        // A failing action is logged and the walk goes on with the next one, so one bad entry does
        // not cut the story short.
        ScenarioControl::Log.LogError("RunAction exception, id:{0}, err:{1}, stack:{2}", _id, e.what(), Describe(e));
      }
      if (WaitsForAll(kind) && !SubTasksDone()) co_yield Task::Call(WaitSubTasks());
    }
  }
  // `_LeaveRun` stops the sub-tasks, so those still running must be waited for here or they would
  // be cut off at the end of the list.
  if (!SubTasksDone()) co_yield Task::Call(WaitSubTasks());
  // Sent before the after-runner starts: its first actions run inside `Run`, and listeners should
  // hear of this end before they hear of those.
  WalkEndEvent.InvokeGuarded(this, true);
  if (const Ref<TriggerRunner> after = AfterRunner.Lock()) {
    after->Run();
    // This trigger is ending: a chain back into it started nothing.
    bool any_running = false;
    // Looks beyond `after`, since under skip-all `Run` may have started a later runner of the
    // chain. This runner is still marked as running and must not count, or a chain leading back to
    // it would keep the dialog open.
    WalkChain(after, [&](const Ref<TriggerRunner>& runner) {
      any_running = runner.get() != this && runner->IsRunning();
      return !any_running;
    });
    if (!any_running) StopDialog();
  } else if (_end_hide_dialog) {
    StopDialog();
  }
}

// Returns the runner and the screen to rest: white screens are hidden and the battle's time scale
// goes back to 1, whatever the actions left behind.
void TriggerRunner::_LeaveRun() {
  _cmd_list = nullptr;
  _skip_rune = false;
  _state = RunnerState::Idle;
  _sub_tasks->Stop();
  WhiteScreenPanel::HideAllPanel();
  PluginMM::fight->SetTimeScale(1);
}

bool TriggerRunner::SubTasksDone() const { return _sub_tasks->IsDone(); }

Routine TriggerRunner::WaitSubTasks() {
  while (!SubTasksDone()) co_yield 0;
}

void TriggerRunner::Update() {
  if (!IsRunning()) return;
  _main_task->Update();
  // Sub-tasks are stepped after the main task, so a walk waiting for them sees in the next update
  // that the last one has finished.
  _sub_tasks->Update();
  if (_main_task->IsDone() && _sub_tasks->IsDone()) _state = RunnerState::Idle;
}

// Does nothing when idle, so a second call reports no second end. Listeners are told while the
// runner still counts as running. Neither the after-runner is started nor the dialog closed here.
void TriggerRunner::Stop() {
  if (!IsRunning()) return;
  WalkEndEvent.InvokeGuarded(this, false);
  _cmd_list = nullptr;
  _state = RunnerState::Idle;
  _main_task->Stop();
  _sub_tasks->Stop();
}

// With action 2 of five running (counted from 0), 3 and 4 are settled; the running one is simply
// stopped. `_can_skip` is not asked here, so that test is up to the caller.
void TriggerRunner::Skip() {
  if (!IsRunning()) return;
  const Array<Ref<TriggerBase>> actions = _cmd_list.Copy();
  for (int index = _running_cmd_index + 1; index < actions.size(); ++index) {
    Guarded([&] { SettleSkipped(actions[index]); });
  }
  Stop();
}

// Handles just the kinds whose result outlasts the trigger; the other actions are dropped without
// effect.
void TriggerRunner::SettleSkipped(const Ref<TriggerBase>& act) {
  switch (act->ActionCommand()) {
    case ActionCommand::FilmCameraEnd: return StopFilmCamera();
    case ActionCommand::ObjDel:
      if (const Weak<fight::Battle>& battle = PluginMM::fight->Battle()) battle->DestroyFakeObj(act->GetInt("id", 0));
      return;
    case ActionCommand::CloseRoom: return CloseRoom_Skip();
    case ActionCommand::BGMPlay: return BGMPlay(act);
    case ActionCommand::SetNpcRes: {
      const auto empty = [&](std::string_view name) { return act->GetString(name).empty(); };
      // A SetNpcRes that names nobody empties the dialog of its characters, and that has to happen
      // after a skip too. One that names a character is passed over.
      if (empty("npc1") && empty("npc2") && empty("npc3")) StartDialog(std::nullopt, std::nullopt, std::nullopt, false);
      return;
    }
    case ActionCommand::BlackScreen:
      // Only a pure hide is carried out, without animation being waited for by any task here; an
      // action that also has "show" or "top" is left out.
      if (act->HasArg("hide") && !act->HasArg("show") && !act->HasArg("top")) BlackScreenPanel::HidePanel(false);
      return;
    default: return;
  }
}

Ref<Task> TriggerRunner::RunSubTask(Routine routine) { return _sub_tasks->Run(std::move(routine)); }

// Routines become sub-tasks that run side by side, while plain calls are done on return. Wait,
// BeginRune and EndRune have no case, because `_StartRun` handles them itself.
void TriggerRunner::RunAction(const Ref<TriggerBase>& act) {
  switch (act->ActionCommand()) {
    case ActionCommand::BlackScreen: RunSubTask(BlackScreen(act)); break;
    case ActionCommand::WhiteScreen: RunSubTask(WhiteScreen(act)); break;
    case ActionCommand::Blackout: RunSubTask(Blackout(act)); break;
    case ActionCommand::OldFilm: RunSubTask(OldFilm(act)); break;
    case ActionCommand::Time: SetTime(act); break;
    case ActionCommand::SetNpcRes: RunSubTask(SetNpcRes(act)); break;
    case ActionCommand::NpcTalk: RunSubTask(NpcTalk(act)); break;
    case ActionCommand::FocusNpc: RunSubTask(FocusNpc(act)); break;
    case ActionCommand::ShockNpc: RunSubTask(ShockNpc(act)); break;
    case ActionCommand::ShowText: RunSubTask(ShowText(act)); break;
    case ActionCommand::ShowUI: RunSubTask(ShowUI(act)); break;
    case ActionCommand::ShowImage: RunSubTask(ShowImage(act)); break;
    case ActionCommand::PlayEffect: PlayEffect(act); break;
    case ActionCommand::StopEffect: StopEffect(act); break;
    case ActionCommand::PlayWorldEffect: PlayWorldEffect(act); break;
    case ActionCommand::CameraAnim: RunSubTask(CameraAnim(act)); break;
    case ActionCommand::FilmCamera: RunSubTask(FilmCamera(act)); break;
    case ActionCommand::FilmCameraEnd: RunSubTask(FilmCameraEnd(act)); break;
    case ActionCommand::ObjAdd: RunSubTask(ObjAdd(act)); break;
    case ActionCommand::ObjAdd_Pos: RunSubTask(ObjAdd_Pos(act)); break;
    case ActionCommand::ObjAnim: RunSubTask(ObjAnim(act)); break;
    case ActionCommand::ObjShadow: RunSubTask(ObjShadow(act)); break;
    case ActionCommand::ObjAnimSpeed: RunSubTask(ObjAnimSpeed(act)); break;
    case ActionCommand::ObjMove: RunSubTask(ObjMove(act)); break;
    case ActionCommand::ObjMove_Pos: RunSubTask(ObjMove_Pos(act)); break;
    case ActionCommand::ObjDel: RunSubTask(ObjDel(act)); break;
    // Listed so that they pass silently instead of being logged as unknown by the default case.
    case ActionCommand::SceneRoom:
    case ActionCommand::CloseRoom:
    case ActionCommand::Naming: break;
    case ActionCommand::SoundPlay: SoundPlay(act); break;
    case ActionCommand::BGMPlay: BGMPlay(act); break;
    case ActionCommand::BGMStop: BGMStop(act); break;
    case ActionCommand::ChooseSex: RunSubTask(ChooseSex(act)); break;
    case ActionCommand::GetRune: RunSubTask(GetRune(act)); break;
    case ActionCommand::HideRole: RunSubTask(HideRole(act)); break;
    case ActionCommand::SetSkip: SetCanSkip(act); break;
    case ActionCommand::FightStudy_UseSkill:
      NeedWaitEnd = false;
      RunSubTask(FightStudy_UseSkill(act));
      break;
    case ActionCommand::FightStudy_Trimatch:
      NeedWaitEnd = false;
      RunSubTask(FightStudy_Trimatch(act));
      break;
    case ActionCommand::FightStudy_Combo:
      NeedWaitEnd = false;
      RunSubTask(FightStudy_Combo(act));
      break;
    case ActionCommand::FightStudy_MulXiao:
      NeedWaitEnd = false;
      RunSubTask(FightStudy_MulXiao(act));
      break;
    case ActionCommand::FightStudy_Attrib:
      NeedWaitEnd = false;
      RunSubTask(FightStudy_Attrib(act));
      break;
    case ActionCommand::FightStudy_Buffer:
      NeedWaitEnd = false;
      RunSubTask(FightStudy_Buffer(act));
      break;
    case ActionCommand::FightStudy_UseEquip:
      NeedWaitEnd = false;
      RunSubTask(FightStudy_UseEquip(act));
      break;
    default: ScenarioControl::Log.LogError("未实现的剧情指令:{0}", act->cmd); break;
  }
}

// At least one step passes before the clock is read. With a duration of 0.25 seconds the checks
// come at about 0.1, 0.2 and 0.3, so the wait ends at the third. A duration of 0 or less waits for
// the sub-tasks instead.
Routine TriggerRunner::Wait(Ref<TriggerBase> act) {
  const float duration = act->GetFloat("duration", 0);
  if (duration > 0) {
    const float deadline = HostClock::Time() + duration;
    do {
      co_yield kWaitStep;
    } while (HostClock::Time() < deadline);
  } else {
    co_yield Task::Call(WaitSubTasks());
  }
}

// Opens the dialog panel and sets up its characters; the result is null when no panel could be
// shown, so callers must test it.
Ref<ScenarioDialogPanel> TriggerRunner::StartDialog(Optional<std::string> npc_1, Optional<std::string> npc_2,
                                                    Optional<std::string> npc_3, bool hide) {
  const Ref<ScenarioDialogPanel> panel = PluginMM::scenario->ShowDialogPanel(true);
  if (!panel) return nullptr;
  panel->InitNpc(std::move(npc_1), std::move(npc_2), std::move(npc_3));
  panel->SetHide(hide);
  return panel;
}

Ref<ScenarioDialogPanel> TriggerRunner::Narration() {
  return StartDialog(std::nullopt, std::nullopt, std::nullopt, true);
}

// Only asks for the panel and does not open one, unlike `StartDialog`; callers have to allow for
// null.
Ref<ScenarioDialogPanel> TriggerRunner::CurrentDialog() const { return PluginMM::scenario->GetDialogPanel(); }

void TriggerRunner::StopDialog() { PluginMM::scenario->ShowDialogPanel(false); }

void TriggerRunner::SetCanSkip(bool b) {
  if (const Ref<ScenarioDialogPanel> panel = CurrentDialog()) panel->SetCanSkip(b);
}

// The block is written two spaces deeper than the runner's own line.
void TriggerRunner::Dump(std::string& sb, std::string_view prefix) const {
  sb += Format("{0}Runner, id:{1}\n", prefix, _id);
  _block->Dump(sb, std::string(prefix) + "  ", this);
}

}  // namespace dravik::scenario
