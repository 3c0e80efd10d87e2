/*
 * Slides the enemies sideways when the board moves by some columns, together with the scenery, and
 * shows or hides their models at the board's edge. Each enemy's move runs as a sub task, and the
 * default target is checked only after all of them have ended.
 */
#include "battle/director/battle.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/scenery/train.h"
#include "battle/view/enemy_fighter_appear.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

constexpr float kColumnWidth = GroundInfo::GroundWidth / Pluzzles::PluzzlesDef::DefaultColumn;
constexpr float kTrainSpeedUp = 3;

// The sign of the move is dropped and milliseconds become seconds: at 500 per column, a move of -3
// takes 1.5 seconds.
float ShiftSeconds(int columns) {
  return std::abs(static_cast<float>(columns)) * BattleTuning::role_move_time_each_column / 1000;
}

}  // namespace

Routine Battle::_PlayColumnMoveEffect(int table_move_num, Repeated<PackFight::FightObjectUpdate> objs_update) {
  if (!objs_update) co_return;
  // Heroes do not stand in the columns, so only updates of enemies count. With none of them, the
  // scenery stays still too.
  const auto moved = objs_update->Where([](const auto& update) { return IsEnemyId(update->id); });
  if (!moved.empty()) {
    CarRootBehavior::EventColumnMove.Invoke(static_cast<float>(table_move_num) * kColumnWidth,
                                            ShiftSeconds(table_move_num));
  }
  for (const auto& update : moved) {
    Task::RunSubTask(
        _PlayFighterColumnMoveEffect(GetFighter(update->id), table_move_num, update->column_offset.value_or(0)));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
  // Tested after the moves, when the new offsets are in place. A target that has left the board is
  // given up.
  if (const Ref<Fighter> target = _currnet_enemy->default_enemy; target && !target->ColumnInFight())
    SetDefaultTarget(0);
}

Routine Battle::_PlayFighterColumnMoveEffect(Ref<Fighter> fighter, int table_move_num, int column_offset) {
  const auto place_at = [&](int offset) {
    return GetGroundPostion(fighter->pos, fighter->body_size, offset, fighter->id);
  };
  // The update carries the new offset, so the old place is found by taking the move back: offset 1
  // after a move of 3 starts from -2.
  const Vector3 start = place_at(column_offset - table_move_num);
  const Vector3 destination = place_at(column_offset);
  // Has to be read before the new offset is stored, because the comparison below needs the state
  // from before the move.
  const bool was_on_board = fighter->ColumnInFight();
  fighter->column_offset = column_offset;
  fighter->CheckEnemyHeadInfo();

  const Ref<EnemyFighterAppear> view = fighter->EnemyAppear();
  if (view && !fighter->IsDead() && fighter->IsNearField()) {
    view->CheckSkelCreated();
    if (!fighter->IsTrain() && fighter->ColumnInFight() != was_on_board) {
      // Fades only when the enemy crosses the edge of the board; the old state tells the
      // direction.
      Task::RunSubTask(view->SetInTrasparent(was_on_board));
    }
  }

  // A train covers the same way in a third of the time.
  TweenUtils::Progress progress(ShiftSeconds(table_move_num) / (fighter->IsTrain() ? kTrainSpeedUp : 1), false,
                                nullptr);
  for (; !progress.Done(); co_yield 0) {
    fighter->postion = progress.Step(start, destination);
    fighter->Notice(FighterNotice::UpdatePostion);
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
  // The model is released only after the fade has ended, since the fade still needs it.
  if (view && !fighter->IsTrain() && fighter->current_column() < Fighter::LEFT_SHOWN_COLUMN) view->ReleasSkelRole();
}

bool Battle::HasMonterInColumns(int column) const {
  return _currnet_enemy && _currnet_enemy->HasMonterInColumns(column);
}

// Carriages that are already dead at loading are put into their destroyed look.
void Battle::CheckTrainIsBrokenWhenLoaded() {
  for (const auto& carriage : GetEnemyList()) {
    if (!carriage->IsTrain() || !carriage->IsDead()) continue;
    if (const auto train = carriage->MainBodyAppear()) train->PlayHuoPaoDestroy(carriage->res_id, false);
  }
}

}  // namespace dravik::fight
