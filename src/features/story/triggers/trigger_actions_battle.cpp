// The story's actions on the battle and the player: scenario objects, hidden fighters, lessons, gender and runes.
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_control.h"
#include "features/bag/rune/rune_model.h"
#include "features/bag/rune/rune_panels.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/role/character_control.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_runner.h"
#include "features/task/title/task_control.h"
#include "platform/host/clock.h"

namespace dravik::scenario {
namespace {

/// The lessons of matches and of elements are for the first chapter's stages, of battle items up to the third.
constexpr int kMulXiaoLastStage = 101029;
// The limits include the stage named: a player whose last passed stage is 101049 still gets the
// elements lesson, one at 101050 does not.
constexpr int kAttribLastStage = 101049;
constexpr int kUseEquipLastStage = 103089;

// The reference is weak and empty outside a battle, so each action tests it before use and passes
// without effect when there is none.
Weak<fight::Battle> CurrentBattle() { return PluginMM::fight->Battle(); }

/// The furthest stage passed; absent while the campaign's progress is unknown.
Optional<int32_t> PassedStage() {
  const Ref<PackTollgate::M2C_TOLLGATE_INFO>& info = PluginMM::tollgate->model->tollgote_info;
  if (!info) return std::nullopt;
  return *info->pass_tollgate_id;
}

// Unknown progress counts as no stage passed, so the first lessons are still given.
bool PassedNoStage() { return PassedStage().value_or(0) == 0; }

bool PassedAtMost(int32_t last_stage) {
  // Here unknown progress answers false, the opposite of `PassedNoStage`: a later lesson is given
  // only when the player is known to be early enough.
  const Optional<int32_t> passed = PassedStage();
  return passed && *passed <= last_stage;
}

/// The moment at which an action that waits for the server or a window gives up.
float PatienceEnds() { return HostClock::Time() + TriggerRunner::kActionPatience; }

void WarnGaveUp(std::string_view what) {
  HostLog::Warning(Log2::Format("scenario", Format("{0}: gave up after {1} s", what, TriggerRunner::kActionPatience)));
}

bool Owns(int rune_id) {
  // Both tests are needed: the rune's entry can exist before the player has the rune, and only its
  // `get` flag tells the two apart.
  const Ref<entity::RuneBase> rune = RuneModel::GetRuneInfo(rune_id);
  return rune && rune->get;
}

}  // namespace

Routine TriggerRunner::ObjAdd(Ref<TriggerBase> act) {
  const Weak<fight::Battle> battle = CurrentBattle();
  if (!battle) co_return;
  // Holds the story until the battle has finished adding the object. The "id" given here is the
  // one later rows use to animate, move or delete it. A row that names no wave gets wave 1.
  co_yield Task::Call(battle->AddFakeObj(act->GetInt("id", 0), act->GetInt("res_id", 0), act->GetInt("row", 0),
                                         act->GetInt("column", 0), act->GetInt("body_size", 0),
                                         act->GetInt("wave_id", 1), act->GetInt("fade", 0)));
}

Routine TriggerRunner::ObjAdd_Pos(Ref<TriggerBase> act) {
  const Weak<fight::Battle> battle = CurrentBattle();
  if (!battle) co_return;
  // Places the object at a free point, where `ObjAdd` gives a row and a column.
  const Vector3 position(act->GetFloat("x", 0), act->GetFloat("y", 0), act->GetFloat("z", 0));
  co_yield Task::Call(battle->AddFakeObj(act->GetInt("id", 0), act->GetInt("res_id", 0), position,
                                         act->GetInt("body_size", 0), act->GetInt("wave_id", 1),
                                         act->GetInt("fade", 0)));
}

Routine TriggerRunner::ObjAnim(Ref<TriggerBase> act) {
  if (const Weak<fight::Battle> battle = CurrentBattle())
    battle->FakeObjAnim(act->GetInt("id", 0), act->GetString("anim"));
  co_return;
}

Routine TriggerRunner::ObjShadow(Ref<TriggerBase> act) {
  // Only "show" equal to 1 turns the shadow on; leaving the argument out turns it off.
  if (const Weak<fight::Battle> battle = CurrentBattle())
    battle->ObjShadow(act->GetInt("id", 0), act->GetInt("show", 0) == 1);
  co_return;
}

Routine TriggerRunner::ObjAnimSpeed(Ref<TriggerBase> act) {
  if (const Weak<fight::Battle> battle = CurrentBattle()) {
    battle->FakeObjAnimSpeed(act->GetInt("id", 0), act->GetFloat("speed", 0));
  }
  co_return;
}

Routine TriggerRunner::ObjMove(Ref<TriggerBase> act) {
  const Weak<fight::Battle> battle = CurrentBattle();
  if (!battle) co_return;
  // The last argument is fixed to true here, while `ObjMove_Pos` takes it from "anim", where it is
  // on unless the row gives something other than 1.
  co_yield Task::Call(battle->FakeObjMove(act->GetInt("id", 0), act->GetInt("row", 0), act->GetFloat("time", 0), true));
}

Routine TriggerRunner::ObjMove_Pos(Ref<TriggerBase> act) {
  const Weak<fight::Battle> battle = CurrentBattle();
  if (!battle) co_return;
  const Vector3 position(act->GetFloat("x", 0), act->GetFloat("y", 0), act->GetFloat("z", 0));
  co_yield Task::Call(
      battle->FakeObjMove(act->GetInt("id", 0), position, act->GetFloat("time", 0), act->GetInt("anim", 1) == 1));
}

Routine TriggerRunner::ObjDel(Ref<TriggerBase> act) {
  const Weak<fight::Battle> battle = CurrentBattle();
  if (!battle) co_return;
  co_yield Task::Call(battle->FakeObjDel(act->GetInt("id", 0), act->GetInt("fade", 0)));
}

Routine TriggerRunner::HideRole(Ref<TriggerBase> act) {
  if (!CurrentBattle()) co_return;
  Array<int32_t> heroes;
  // The ids are split at bars: "12|x|15" gives 12, 0 and 15, a piece that is not a number turning
  // into 0 instead of ending the action.
  for (const std::string& piece : Split(act->GetString("hero"), '|'))
    heroes.push_back(TryParse<int32_t>(piece).value_or(0));
  co_yield Task::Call(PluginMM::fight->HideFighters(std::move(heroes)));
}

Routine TriggerRunner::ChooseSex(Ref<TriggerBase> /*act*/) {
  const Ref<entity::Character>& character = PluginMM::character->model->Character;
  // Both a gender and a name are needed to pass this over. A player who has just one of them is
  // asked again.
  if (character && character->gender != 0 && !character->nick.empty()) co_return;
  const Ref<ScenarioDialogPanel> dialog = Narration();
  const Ref<RoleChangeGenderPanel> gender = PluginMM::character->ShowChangeGender(true);
  // The deadline is taken once, as the loop starts, and checked on each turn, so a window that
  // never finishes coming cannot hold the story forever. Leaving the loop early is not yet a
  // failure; the visibility test after it decides.
  for (const float deadline = PatienceEnds(); gender->IsComing(); co_yield 0) {
    if (HostClock::Time() >= deadline) break;
  }
  // Returns before the dialog is told to step aside, since nothing further on would bring it back.
  if (!gender->Visible()) co_return WarnGaveUp("ChooseSex, the gender window did not open");
  // From here until the window closes there is no deadline, because the player may take as long as
  // they like. The two `ShowChangeSexMode` calls must stay paired around that wait.
  dialog->ShowChangeSexMode(true);
  while (gender->IsShow()) co_yield 0;
  dialog->ShowChangeSexMode(false);
}

Routine TriggerRunner::GetRune(Ref<TriggerBase> /*act*/) {
  // The rune comes from the runner's own state and not from the row, so it has to be set before
  // this action runs. An id of 0 or below is logged and the row passes.
  const int rune_id = _wait_rune_id;
  if (rune_id <= 0) {
    ScenarioControl::Log.LogError("剧情指令，获取符文，id错误 {0}", rune_id);
    co_return;
  }
  // A rune already owned needs no request, and the action goes straight to showing it.
  if (!Owns(rune_id)) {
    PluginMM::task->model->FinishFilmTask(rune_id);
    // Finishing the film task does not hand over the rune on the spot, so ownership is looked up
    // anew on every turn until it shows or patience runs out.
    for (const float deadline = PatienceEnds(); !Owns(rune_id); co_yield 0) {
      // Ends the whole action, so no window announces a rune the player did not get.
      if (HostClock::Time() >= deadline) co_return WarnGaveUp(Format("GetRune, rune {0} was not granted", rune_id));
    }
  }
  // The entry is looked up again here, after the grant, so the window is given the rune as it now
  // stands. A null panel is accepted and ends the wait at once.
  const Ref<RuneGetPanel> panel = PluginMM::rune->ShowRuneGet(RuneModel::GetRuneInfo(rune_id));
  while (panel && panel->IsShow()) co_yield 0;
  co_yield 0;
}

Routine TriggerRunner::FightStudy_UseSkill(Ref<TriggerBase> /*act*/) {
  const Weak<fight::Battle> battle = CurrentBattle();
  // Holds the story until the lesson ends. Once a stage has been passed the row does nothing, so
  // replaying the battle does not teach it again.
  if (battle && PassedNoStage()) co_yield Task::Call(battle->FightStudy_UseSkill());
}

Routine TriggerRunner::FightStudy_Trimatch(Ref<TriggerBase> /*act*/) {
  const Weak<fight::Battle> battle = CurrentBattle();
  if (battle && PassedNoStage()) co_yield Task::Call(battle->FightStudy_Trimatch());
}

Routine TriggerRunner::FightStudy_MulXiao(Ref<TriggerBase> /*act*/) {
  const Weak<fight::Battle> battle = CurrentBattle();
  // Needs known progress as well as a battle: at 101029 the lesson still runs, and at 101030 the
  // row passes at once.
  if (battle && PassedAtMost(kMulXiaoLastStage)) co_yield Task::Call(battle->FightStudy_MulXiao());
}

Routine TriggerRunner::FightStudy_Attrib(Ref<TriggerBase> /*act*/) {
  const Weak<fight::Battle> battle = CurrentBattle();
  if (battle && PassedAtMost(kAttribLastStage)) co_yield Task::Call(battle->FightStudy_Attrib());
}

Routine TriggerRunner::FightStudy_UseEquip(Ref<TriggerBase> /*act*/) {
  const Weak<fight::Battle> battle = CurrentBattle();
  // The widest of the limits: players up to and including stage 103089 still get this lesson.
  if (battle && PassedAtMost(kUseEquipLastStage)) co_yield Task::Call(battle->FightStudy_UseEquip());
}

Routine TriggerRunner::FightStudy_Combo(Ref<TriggerBase> /*act*/) {
  // A designer's note that the lesson is switched off, not a fault: the story's log keeps it, the terminal does not.
  ScenarioControl::Log.LogInfo("combo 学习已经屏蔽");
  co_return;
}

// Writes a log entry and ends at once, so a script that still has this row carries on with its
// next one.
Routine TriggerRunner::FightStudy_Buffer(Ref<TriggerBase> /*act*/) {
  ScenarioControl::Log.LogInfo("战场buffer 学习已经屏蔽");
  co_return;
}

}  // namespace dravik::scenario
