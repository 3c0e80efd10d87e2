/*
 * Plays the lessons that stop on one feature of an enemy. Each one that shows something begins a
 * Lesson, puts up its page and shade through Explain, highlights what the page is about and then
 * waits in AwaitTap. The two lessons about the head bar share TeachHeadBar and differ in the
 * fighter, page, node and effect.
 */
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/tutorial/lesson.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/plugin_mm.h"

// The lessons about enemies, each of which ends with a tap.
namespace dravik::fight {
namespace {

enum EnemyPage { kBossEnergy = 19, kMiss = 23, kBossCountdown = 31, kWeakPoint = 32, kRoundsLeft = 33, kRebound = 34 };

// The enemies that the lessons' stages have.
constexpr int32_t kBossId = 6;
constexpr int32_t kCountdownBossId = 8;

constexpr int32_t kCountdownMarkEffect = 404420;
constexpr int32_t kEnergyMarkEffect = 404421;

void ResumeTime() { PluginMM::fight->SetTimeScale(1); }

/// Marks one node of the enemy's head bar, if there is such an enemy.
Routine TeachHeadBar(Weak<Battle> battle, Ref<Fighter> enemy, int page, std::string node, int32_t mark_effect) {
  const auto lesson = Lesson::Begin(battle);
  Task::SetLeave(&ResumeTime);
  co_yield Task::Call(lesson->Explain(page, false));
  PluginMM::fight->SetHeadInfoHightLight_FightTest(true);
  // Registered right after the switch goes on, so that the highlight goes off again however the
  // routine ends.
  Task::SetLeave([] { PluginMM::fight->SetHeadInfoHightLight_FightTest(false); });
  // With no enemy, or none that has a view, just the mark is left out; the page and the tap still
  // run.
  if (const auto view = enemy ? enemy->EnemyAppear() : nullptr)
    lesson->mark.Hold(view->PlayHeadEffect(node, mark_effect));
  co_yield Task::Call(lesson->AwaitTap());
}

}  // namespace

Routine Battle::FightStudy_BossRound() {
  const Ref<Fighter> boss = GetFighter(kCountdownBossId);
  // Leaves before Lesson::Begin, so that neither the guide panel nor the study state is touched
  // when there is no living boss.
  if (!boss || boss->IsDead()) co_return;
  co_yield Task::Call(TeachHeadBar(this, boss, kBossCountdown, "round", kCountdownMarkEffect));
}

Routine Battle::FightStudy_BossSkill() {
  return TeachHeadBar(this, GetFighter(kBossId), kBossEnergy, "mp", kEnergyMarkEffect);
}

Routine Battle::FightStudy_BossMP() { co_return; }

Routine Battle::FightStudy_GangBoss() {
  const auto lesson = Lesson::Begin(this);
  co_yield Task::Call(lesson->Explain(kWeakPoint, false));
  const Ref<Fighter> boss = GetFighter(kBossId);
  const auto view = boss ? boss->EnemyAppear() : nullptr;
  // The camera flag changes even when the boss has no view; only the effect on the view needs one.
  const auto highlight_weak_point = [&](bool on) {
    _fight_study_highlight_camera = on;
    if (view) view->SetWeakEffectHighLight(on);
  };
  highlight_weak_point(true);
  co_yield Task::Call(lesson->AwaitTap());
  highlight_weak_point(false);

  co_yield Task::Call(lesson->Explain(kRoundsLeft, false));
  lesson->copy = _panel->HightTurnInfo();
  co_yield Task::Call(lesson->AwaitTap());
}

Routine Battle::FightStudy_Tantan() {
  const auto lesson = Lesson::Begin(this);
  co_yield Task::Call(lesson->Explain(kRebound, false));
  co_yield Task::Call(lesson->AwaitTap());
}

Routine Battle::FightStudy_EnemyMiss() {
  const auto lesson = Lesson::Begin(this);
  lesson->LockBoard();
  Task::SetLeave(&ResumeTime);
  co_yield Task::Call(lesson->Explain(kMiss, false));
  // Time stops once the page is up. ResumeTime is already registered by then, so the scale returns
  // to 1 whichever way the routine leaves.
  PluginMM::fight->SetTimeScale(0);
  co_yield Task::Call(lesson->AwaitTap());
}

}  // namespace dravik::fight
