/*
 * Plays the server's answer to a finished turn as one sequence: the aftermath of the player's
 * move, the opening of the enemies' turn, their units, their aftermath, the opening of the
 * player's next turn, and last the heroes' own skills. Each stage is awaited before the next
 * begins, and stages absent from the answer are skipped. The enemies' units are first sorted by
 * kind, because some kinds play one by one, some overlap, and moves run on in a separate runner.
 */
#include "battle/board/fight_skill_result.h"
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/protocol/fight_messages.h"
#include "battle/screen/fight_panel.h"
#include "core/module/plugin_mm.h"

namespace dravik::fight {
namespace {

using PackFight::FightUnit;
using Units = Array<Ref<FightUnit>>;

// Milliseconds between the starts of two that overlap.
constexpr int kAttackStagger = 400;
constexpr int kHeroSkillStagger = 300;

/// The enemies' units by kind, in the order in which the kinds are played.
struct EnemyUnits {
  explicit EnemyUnits(const Repeated<FightUnit>& units) {
    for (const auto& unit : units) ListFor(*unit).push_back(unit);
  }

  // The order of the tests decides where a unit with several marks goes: an extra unit with an
  // equip_id of 7 lands in extras, not in weapons. A unit without a skill command, or with
  // skill_id 0, counts as a move unless it uses a weapon. Units of one kind keep the order in
  // which they were sent.
  Units& ListFor(const FightUnit& unit) {
    const auto& use = unit.op_skill;
    if (use && use->is_extra.value_or(false)) return extras;
    if (!unit.enemy_juanzhous.empty() || (use && use->equip_id.value_or(0) > 0)) return weapons;
    if (!use || use->skill_id == 0) return moves;
    return FightUtils::IsNormalSkill(use->skill_id) ? attacks : skills;
  }

  Units weapons;
  Units skills;
  Units moves;
  Units attacks;
  Units extras;
};

bool TriggersDrops(const Ref<FightUnit>& unit) { return unit->drop && !unit->drop->triggers.empty(); }

void RestoreFightSpeed() { PluginMM::fight->UpdateFightTimeScale(); }

}  // namespace

Routine Battle::_PlayServerAction(Ref<PackFight::M2C_FIGHT_OP_FIN> server_action) {
  if (IsPVP) {
    RestoreFightSpeed();
    // The leave handler updates the speed a second time when the task is left, so a change made
    // while it plays does not outlast it.
    Task::SetLeave(&RestoreFightSpeed);
  }
  HasNoLifeItem = false;

  if (server_action->my_after) {
    co_yield Task::Call(_AfterActionEffect(server_action->my_after));
    UpdateWorldBossHarm();
  }
  if (server_action->enemy_before) co_yield Task::Call(_BeforeActionEffect(server_action->enemy_before));

  const auto is_charged = [](const Ref<Fighter>& enemy) { return !enemy->IsDead() && enemy->IsFullUIMp(); };
  if (_teach_boss_skill && GetEnemyList().Any(is_charged)) {
    // Cleared before the lesson is awaited, so that it plays only once.
    _teach_boss_skill = false;
    co_yield Task::Call(FightStudy_BossSkill());
  }
  if (!server_action->enemy_use_skill.empty()) co_yield Task::Call(PlayEnemyUnits(server_action->enemy_use_skill));

  if (const Ref<FightUnit> after = server_action->enemy_after) {
    co_yield Task::Call(_AfterActionEffect(after));
    if (after->op_after && after->op_after->zhu_updates) _panel->OnZhuUpdate(after->op_after->zhu_updates);
  }
  if (server_action->my_before) co_yield Task::Call(_BeforeActionEffect(server_action->my_before));

  // Without a list of skills the routine ends here, and the final display update below is left out
  // too.
  if (!server_action->my_use_skill) co_return;
  // The skills overlap: three of them start at 0, 300 and 600 ms, and the wait below lasts until
  // the slowest is over.
  for (const auto& unit : server_action->my_use_skill) {
    Task::RunSubTask(_PlaySelfHunluanSkill(unit));
    co_yield kHeroSkillStagger;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
  co_yield Task::Call(SysUIAppear_AfterSysOperation());
}

Routine Battle::PlayEnemyUnits(Repeated<FightUnit> units) {
  const EnemyUnits sorted(units);
  for (const auto& unit : sorted.weapons) co_yield Task::Call(_PlayEnemyAction(unit, true));
  for (const auto& unit : sorted.skills) co_yield Task::Call(_PlayEnemyAction(unit, true));
  // Moves are not awaited here, so the attacks start while enemies are still walking. The subtask
  // wait below covers the attacks only; whatever depends on a finished move must wait for this
  // runner.
  for (const auto& unit : sorted.moves) _enemy_move_tasks->Run(_PlayEnemyAction(unit, false));
  for (const auto& unit : sorted.attacks) {
    Task::RunSubTask(_PlayEnemyAction(unit, false));
    co_yield kAttackStagger;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
  co_yield Task::Call(SysUIAppear_AfterSysOperation());

  // The moves run on, and a drop goes off only at the end of the move that reaches it.
  if (sorted.moves.Any(TriggersDrops)) {
    while (!_enemy_move_tasks->IsDone()) co_yield 0;
    co_yield Task::Call(SysUIAppear_AfterSysOperation());
  }
  // Extras are held back until the moves are over, except in a balance test, which does not wait
  // here.
  if (sorted.extras.empty()) co_return;
  while (!IsFightTesting && !_enemy_move_tasks->IsDone()) co_yield 0;
  for (const auto& unit : sorted.extras) co_yield Task::Call(_PlayEnemyAction(unit, true));
  if (sorted.extras.Any(TriggersDrops)) {
    while (!_enemy_move_tasks->IsDone()) co_yield 0;
    co_yield Task::Call(SysUIAppear_AfterSysOperation());
  }
}

}  // namespace dravik::fight
