/*
 * Writes the state that a fight unit brings from the server into the fighters, and plays the
 * effects that go with it. `_BeforeActionEffect` works through `op_before` together with boss
 * phases, other players' harm and drops, and `_AfterActionEffect` through `op_after`. In both,
 * buffers and retinues are synced before their effects play, and a shift of the columns comes
 * last. While `IsFightTesting` is set, the state is still synced but the buffer effects are
 * skipped.
 */
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/app/app.h"
#include "core/config/save_config.h"

namespace dravik::fight {
namespace {

using PackFight::FightUnit;

constexpr int kRetinueStagger = 200;
constexpr int kSnowmanChangeTime = 500;
constexpr int kDragonStackTime = 1500;
constexpr int32_t kDragonStackBuffer = 1441;
constexpr int kDragonFullStack = 17;

Routine PlayBossPhases(Ref<Battle> battle, Repeated<PackFight::FightObjectUpdate> objs_update) {
  for (const auto& update : objs_update) {
    const Ref<Fighter> boss = battle->GetFighter(update->id);
    // Only a boss still in phase 0 goes on, so a later update that reports the same phase does not
    // play the change again.
    if (update->appear.value_or(0) != 1 || !boss || !boss->IsXueren() || boss->appear_phrase != 0) continue;
    // Set even if the boss has no view, so the phase counts as reached whether or not it could be
    // shown.
    boss->appear_phrase = 1;
    if (const auto view = boss->EnemyAppear()) {
      view->XuerenBossChangePhrase();
      co_yield kSnowmanChangeTime;
    }
  }
}

Routine PlayDragonStacks(Ref<Battle> battle, Repeated<PackBuffer::Buffer> inserted) {
  for (const auto& buffer : inserted) {
    const Ref<Fighter> dragon = battle->GetFighter(buffer->host_aoi_id);
    if (buffer->buff_id != kDragonStackBuffer || !dragon || !dragon->EnemyAppear()) continue;
    const Ref<EnemyFighterAppear> view = dragon->EnemyAppear();
    view->PlaySantoulongBufferEffect();
    // The count comes from the dragon and not from the inserted buffer, so the buffers must be
    // synced before this runs, as `_BeforeActionEffect` does. A count of 16 shows just the text;
    // 17 also sets off the full effect after the 1500 ms.
    const int count = dragon->GetSanTouBufferCount();
    if (count > 0) view->PlaySantoulongBufferEffectText(count, kDragonFullStack);
    co_yield kDragonStackTime;
    if (count >= kDragonFullStack) view->PlaySantoulongBufferEffect_Full();
  }
}

}  // namespace

Routine Battle::_AfterActionEffect(Ref<FightUnit> unit) {
  SysServerFighterHpMpData(unit->objs_update);
  UpdateWeakPoint(*unit);
  const Ref<PackFight::FightOpAfter> after = unit->op_after;
  // Without `op_after` the method ends here, so a column shift in such a unit is not played by it.
  if (!after) co_return UpdateForbbidenMP();

  SysServerFighterBuffer(after->buffer, false);
  SysServerFighterRetinue(after->retinue, false);
  if (!IsFightTesting) {
    for (const auto& action : after->retinue_effects) {
      // The skills overlap: three of them start at 0, 200 and 400 ms. The loop below then waits
      // for the last to end before any buffer effect begins.
      Task::RunSubTask(_PlayRetinueSkill(action));
      co_yield kRetinueStagger;
    }
    while (Task::IsSubTaskRuning()) co_yield 0;
    co_yield Task::Call(_PlayBufferEffect(after->buffer_effects));
    PlayAddBufferEffect(after->buffer);
    PlayCommonBufferEffect(after->play_effects);
    for (const auto& update : after->after_update) {
      const Ref<Fighter> fighter = GetFighter(update->id);
      if (fighter && update->add_mp) fighter->ChangeUIMp(*update->add_mp);
    }
    co_yield Task::Call(SysUIAppear_AfterSysOperation());
  }
  UpdateForbbidenMP();
  if (const int shift = unit->conveyer_move.value_or(0)) {
    co_yield Task::Call(_PlayColumnMoveEffect(shift, unit->objs_update));
  }
}

Routine Battle::_BeforeActionEffect(Ref<FightUnit> unit) {
  UpdateWeakPoint(*unit);
  // The lesson is marked as taught once it has run to its end, and from then on this branch is
  // skipped.
  if (unit->weak_obj_id && !App::save_config->TeachedGangBoss) {
    co_yield Task::Call(FightStudy_GangBoss());
    App::save_config->TeachedGangBoss = true;
    App::save_config->SetDirty();
  }
  // Comes before the sync, so a boss changes its phase on screen before the same updates are
  // written to the fighters.
  co_yield Task::Call(PlayBossPhases(this, unit->objs_update));
  SysServerFighterHpMpData(unit->objs_update);
  if (!unit->other_harms.empty()) co_yield Task::Call(PlayOtherHarms(unit->other_harms));

  const Ref<PackFight::FightOpBefore> before = unit->op_before;
  if (before) {
    // An empty change stands in for a missing one, so the loops and calls below need no null
    // checks.
    const auto change = before->buffer ? before->buffer : New<PackBuffer::BufferChange>();
    // The screen looks a board-wide buffer up to take its display down, so that starts while it is still held.
    for (const auto& removed : change->remove_buffers) {
      if (removed->host_aoi_id <= 0) Task::RunSubTask(_panel->RemoveGlobalBuffer(removed->id));
    }
    SysServerFighterBuffer(change, false);
    SysServerFighterRetinue(before->retinue, false);
    if (!IsFightTesting) {
      co_yield Task::Call(_PlayBufferEffect(before->buffer_effects));
      PlayAddBufferEffect(change);
      PlayCommonBufferEffect(before->play_effects);
      co_yield Task::Call(PlayDragonStacks(this, change->insert_buffers));
    }
    for (const auto& updated : change->update_buffers) {
      // Unlike the removals, this follows the sync, so the screen looks up a buffer that has
      // already been updated.
      if (updated->host_aoi_id <= 0) Task::RunSubTask(_panel->UpdateGlobalBuffer(updated->id));
    }
    co_yield Task::Call(SysUIAppear_AfterSysOperation());
  }

  if (unit->drop && !unit->drop->insert_drop.empty())
    co_yield Task::Call(_AddDropBufferEffect(unit->drop->insert_drop));
  while (Task::IsSubTaskRuning()) co_yield 0;
  // The wait above lets the displays of board-wide buffers finish before the columns move. As in
  // `_AfterActionEffect`, a shift is played only if the unit has the matching operation.
  if (const int shift = unit->conveyer_move.value_or(0); before && shift != 0) {
    co_yield Task::Call(_PlayColumnMoveEffect(shift, unit->objs_update));
  }
}

}  // namespace dravik::fight
