/*
 * Plays an enemy's turn from a fight unit. `_PlayEnemyAction` chooses between a move, a weapon and
 * a skill, and steps forward as well as jumps back go through `_PlayEnemyMove`. A fighter's
 * `left_round` has to be set before its move starts, because the move reads it to decide whether
 * the fighter stays where it is or comes to the surface. Retreats and the moves of hands run on
 * `_jump_back_tasks`, beside the turn, which does not wait for them here.
 */
#include "battle/board/fight_skill_result.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_effects.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "platform/host/host.h"
#include "resource/managers/effects/partical_manager.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

using PackFight::FightUnit;

constexpr int kPauseAfterSkill = 200;
constexpr int kWarMachineTime = 300;
constexpr int kLavaPrepareTime = 500;
constexpr int kHiddenMonsterDiveTime = 200;

// A cannon's status is turned into rounds left by subtracting it from this: status 0 leaves 3
// rounds, status 2 leaves 1.
constexpr int kCannonStatuses = 3;
constexpr int32_t kLavaPreparing = 1;
constexpr int32_t kSmokeJumperRes = 11325;
constexpr int32_t kJumpSmokeEffect = 405036;
constexpr float kJumpSmokeSeconds = 3;
/// The share of a move after which the head bars are put in their new order.
constexpr float kHeadSortProgress = 0.2F;

/// In milliseconds.
struct MoveTimes {
  // These defaults hold only for a fighter whose resource has no entry in the art table.
  int step = 200;
  int wind_up = 200;
  int jump = 400;
};

// An art entry replaces all three defaults at once, even with zeros. Tuning values above zero then
// override one time each, and the one for `step` counts only in the editor.
MoveTimes MoveTimesOf(int32_t res_id) {
  MoveTimes times;
  if (DB::ArtConfigMap.HasKey(res_id)) {
    const entity::ArtConfig& art = *DB::ArtConfigMap[res_id];
    times = {art.move_time, art.jump_back_prepare_time, art.jump_back_time};
  }
  if (Host::IsEditor() && BattleTuning::role_move_time_each_row > 0) times.step = BattleTuning::role_move_time_each_row;
  if (BattleTuning::jump_back_prepare_time > 0) times.wind_up = BattleTuning::jump_back_prepare_time;
  if (BattleTuning::jump_back_time > 0) times.jump = BattleTuning::jump_back_time;
  return times;
}

void SetLeftRound(Fighter& enemy, int32_t left_round) {
  enemy.left_round = left_round;
  enemy.Notice(FighterNotice::UpdateLeftRound);
}

/// Its new count leaves it on the row from which it attacked.
bool StaysInFront(const Fighter& enemy) {
  // With 3 rounds left, an attack line of 2 gives 3 - 2 = 1 and the enemy stays; an attack line of
  // 1 gives 2 and it jumps back.
  return BattleTuning::no_move_round_1 && (enemy.left_round <= 1 || enemy.left_round - enemy.attack_line <= 1);
}

void PlayIfHidden(const Fighter& enemy, std::string_view anim, bool add_idle) {
  if (enemy.is_hide_monster && enemy.EnemyAppear()) enemy.EnemyAppear()->PlaySkelAnim(anim, add_idle);
}

Routine WindUpForJump(Ref<Fighter> enemy, int wind_up) {
  PlayIfHidden(*enemy, EnemyFighterAppear::WALK_ANIM, false);
  // The dive's time is added to the wind-up, so with the default times a hidden monster leaves
  // after 200 + 200 = 400 ms.
  if (enemy->is_hide_monster && enemy->EnemyAppear()) co_yield kHiddenMonsterDiveTime;
  if (enemy->res_id == kSmokeJumperRes) {
    BaseMM::partical->PlayOnceEffect(kJumpSmokeEffect, enemy->postion, kJumpSmokeSeconds);
  }
  co_yield wind_up;
}

}  // namespace

// A unit with `enemy_juanzhous` only updates the panel and ends there, without the closing sync.
// Otherwise both ids at zero mean a move, and a weapon takes precedence over a skill if both are
// set.
Routine Battle::_PlayEnemyAction(Ref<FightUnit> action, bool is_sys) {
  if (!action->enemy_juanzhous.empty()) co_return _panel->UpdateEnemyJuanzhou(action->enemy_juanzhous);

  const Ref<PackFight::FightOpUseSkill> use = action->op_skill;
  const int32_t skill_id = use ? static_cast<int32_t>(use->skill_id) : 0;
  const int32_t equip_id = use ? use->equip_id.value_or(0) : 0;
  if (skill_id == 0 && equip_id == 0) {
    // A unit without a skill's use names no enemy to move; what it drops still goes off.
    if (use) co_yield Task::Call(AdvanceEnemy(use));
    if (action->drop) co_yield Task::Call(_PlayEnemyTriggerFightBuffer(action->drop->triggers));
  } else {
    _panel->ShowForbiddenMask(true);
    if (equip_id >= 1) {
      co_yield Task::Call(_EnemyUseWeapon(action));
    } else if (skill_id >= 1) {
      co_yield Task::Call(_EnemyUseSkill(action));
      if (!FightUtils::IsNormalSkill(skill_id) && !IsFightTesting) co_yield kPauseAfterSkill;
    }
  }
  if (is_sys) co_yield Task::Call(SysUIAppear_AfterSysOperation());
}

// The unit must name a known fighter and carry `c_turn`, as both are dereferenced at once.
Routine Battle::AdvanceEnemy(Ref<PackFight::FightOpUseSkill> move) {
  const Ref<Fighter> enemy = GetFighter(move->fighter_aoi_id);
  const Ref<EnemyFighterAppear> view = enemy->EnemyAppear();
  const int32_t status = move->appear_status.value_or(0);
  SetLeftRound(*enemy, *move->c_turn);

  if (enemy->IsHuoPao()) {
    view->ChangeHuoPaoStatus(status);
    // Overrides the count taken from `c_turn` above: for a cannon the status decides.
    SetLeftRound(*enemy, kCannonStatuses - status);
  } else if (enemy->IsRongyan() && status == kLavaPreparing) {
    if (!view) co_return;
    // The preparation takes the place of a step, so the enemy does not move in this turn.
    view->RongyanPrepareFight();
    co_yield kLavaPrepareTime;
  } else if (!enemy->IsShiPo_Hand()) {
    // The hands are started and the body is awaited, so they travel together. A hand named by a
    // unit of its own gets its count but no move, because hands move with their body.
    MoveLivingHands(*enemy, true);
    co_yield Task::Call(_PlayEnemyMove(enemy, true, false));
  }
}

void Battle::MoveLivingHands(const Fighter& body, bool is_forward) {
  for (const auto& hand : body.ShiPoHands) {
    if (!hand->IsDead()) _jump_back_tasks->Run(_PlayEnemyMove(hand, is_forward, false));
  }
}

Routine Battle::_EnemyUseSkill(Ref<FightUnit> unit) {
  Task::SetLeave({this, &Battle::StopSkillFadeIn});
  // The fighters get their new values before the effect plays, so a hit that is shown afterwards
  // meets the final state.
  SysServerFighterHpMpData(unit->objs_update);
  const int32_t skill_id = unit->op_skill->skill_id;
  const Ref<Fighter> attacker = GetFighter(unit->op_skill->fighter_aoi_id);
  if (!IsFightTesting) {
    co_yield Task::Call(_PlaySkillEffect(
        New<FightSkillResult>(unit->fight_sequence_id, skill_id, 0, false, attacker, nullptr, unit, false)));
  }

  // Only a normal skill sends the attacker back; after other skills it keeps its place and its
  // count.
  if (FightUtils::IsNormalSkill(skill_id)) RetreatAfterAttack(attacker, unit->op_skill->c_turn);
  UpdateForbbidenMP();
  if (FightUtils::IsBoom(attacker->res_id) && attacker->EnemyAppear()) attacker->EnemyAppear()->RemoveBoomAppear();
}

void Battle::RetreatAfterAttack(const Ref<Fighter>& attacker, Optional<int32_t> c_turn) {
  if (attacker->IsHuoPao()) {
    // The status is expected to be 0 when an attack ends; another value is logged, and it is reset
    // in either case.
    if (std::exchange(attacker->appear_status, 0) != 0) Log.LogError("小炮攻击结束，appear_status没有归0");
    SetLeftRound(*attacker, 1);
  } else if (c_turn && !attacker->IsShiPo_Hand()) {
    // Set without a notice, because each way through the move back ends in one. The shown count
    // thus changes when the jump is over and not when it starts.
    attacker->left_round = *c_turn;
    _jump_back_tasks->Run(_PlayEnemyMove(attacker, false, false));
    MoveLivingHands(*attacker, false);
  }
}

Routine Battle::_EnemyUseWeapon(Ref<FightUnit> unit) {
  Task::SetLeave({this, &Battle::StopSkillFadeIn});
  _panel->PlayMachineEffect();
  co_yield kWarMachineTime;
  SysServerFighterHpMpData(unit->objs_update);
  if (!IsFightTesting) {
    const int32_t equip_id = unit->op_skill->equip_id.value_or(0);
    // A weapon has no attacking fighter, so the result carries the equipment's id, with a skill id
    // of 0 and null for the attacker.
    co_yield Task::Call(_PlaySkillEffect(
        New<FightSkillResult>(unit->fight_sequence_id, 0, equip_id, false, nullptr, nullptr, unit, true)));
  }
  UpdateForbbidenMP();
}

// Slides the fighter from where it stands to its place on the ground. With `is_jitui` the notice
// that starts the move is left out, and the rest runs the same.
Routine Battle::_PlayEnemyMove(Ref<Fighter> fighter, bool is_forward, bool is_jitui) {
  if (fighter->IsHuoPao()) {
    // A cannon does not slide in either direction; a retreat just brings its shown count up to
    // date.
    if (!is_forward) fighter->Notice(FighterNotice::UpdateLeftRound);
    co_return;
  }
  // The hands lead on the way forward, and the body on the way back.
  if (fighter->IsShiPo() && fighter->IsShiPo_Hand() != is_forward) co_yield 0;
  if (IsFightTesting || (!is_forward && StaysInFront(*fighter))) {
    // The notice is needed although nothing moves, since the count may have changed.
    co_return fighter->Notice(FighterNotice::UpdateLeftRound);
  }

  if (!is_jitui) fighter->Notice(is_forward ? FighterNotice::StartMove : FighterNotice::JumpBack);
  const MoveTimes times = MoveTimesOf(fighter->res_id);
  if (!is_forward) {
    co_yield Task::Call(WindUpForJump(fighter, times.wind_up));
  } else if (fighter->row == fighter->start_row) {
    // On the way forward a hidden monster dives only when it leaves its starting row, and it does
    // so without the extra wait of a jump.
    PlayIfHidden(*fighter, EnemyFighterAppear::WALK_ANIM, false);
  }

  fighter->Update2DPos();
  const Vector3 start = fighter->postion;
  Vector3 destination = GetGroundPostion(*fighter);
  // Keeps the fighter at its own height, so it moves in the plane only.
  destination.y = start.y;
  TweenUtils::Progress progress(static_cast<float>(is_forward ? times.step : times.jump) / 1000, false, nullptr);
  for (bool sorted = false;; co_yield 0) {
    const float rate = progress.Step();
    fighter->postion = progress.At(start, destination);
    fighter->Notice(FighterNotice::UpdatePostion);
    if (progress.Done()) break;
    // `sorted` lets this happen once per move. The sort after the loop is still needed, both for
    // the final places and for a move so short that it ends before this line is reached.
    if (rate > kHeadSortProgress && !std::exchange(sorted, true)) SortEnemyHeadPanel();
  }
  SortEnemyHeadPanel();
  fighter->Notice(is_forward ? FighterNotice::StopMove : FighterNotice::UpdateLeftRound);

  // A hidden monster comes up after each completed jump back, but after a step forward only if it
  // has one round left and `no_move_round_1` is set.
  const bool surfaces = !is_forward || (no_move_round_1 && fighter->left_round == 1);
  if (fighter->is_hide_monster && surfaces) {
    co_yield Task::Call(fighter->ResetHideMonsterEffect());
    PlayIfHidden(*fighter, EnemyFighterAppear::BACK_ANIM, true);
  }
}

}  // namespace dravik::fight
