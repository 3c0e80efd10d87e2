/*
 * Replays one recorded move without searching the board for matches. The first pieces and results
 * come from the unit's swap, and each later step from the next supply unit of the recording. A
 * pass removes the step's pieces, adds its bonus pieces, reports the attack, then collapses and
 * refills the board for the next pass.
 */
#include "battle/director/battle.h"
#include "battle/replay/fight_replay_control.h"
#include "battle/screen/board/elimination_step.h"
#include "core/module/plugin_mm.h"

namespace dravik {
namespace {

using Pluzzles::ItemType;

/// From a recorded swap or refill.
void CopyResults(const auto& record, fight::ElimationEntity& step) {
  step.clean_combos = record.clean_combos;
  step.Bonuses = record.bonus;
  step.ice_bombs = record.ice_bombs;
}

void CreateRoundBonusItem_Replay(BoardView& board, const fight::ElimationEntity& step, Log2& log) {
  for (const auto& bonus : step.Bonuses) {
    const ZhuPosition pos(bonus->zhu_position);
    if (!pos.IsOnBoard()) {
      log.LogError("A recorded bonus piece is off the board at {0}", pos.code);
      continue;
    }
    const auto piece = board.model->CreateItem(pos.row(), pos.column(), static_cast<ItemType>(*bonus->color));
    if (piece) board.InitItemObject(piece);
  }
}

BoardView::Moves GenerateNewItems_Replay(BoardView& board, const PackFight::FightOpSupply& supply_pack, Log2& log) {
  BoardView::Moves moves;
  for (const auto& supply : supply_pack.supplys) {
    const int count = supply->supply_colors.size();
    if (count > Pluzzles::PluzzlesArray::Rows || !Pluzzles::IsOnBoard(0, supply->line - 1)) {
      log.LogError("A recorded refill of {0} pieces in column {1} does not fit the board", count, supply->line);
      continue;
    }
    for (int i = 0; i < count; ++i) {
      const auto type = static_cast<ItemType>(*supply->supply_colors[i]->color);
      // New pieces take the last rows of the column in recorded order: three of them go to Rows -
      // 3, Rows - 2 and Rows - 1.
      const auto piece = board.model->CreateItem(Pluzzles::PluzzlesArray::Rows - count + i, supply->line - 1, type);
      if (piece) moves.push_back(board.InitNewItem(piece, i));
    }
  }
  return moves;
}

}  // namespace

Routine FightPanel::_OnPlayTrimatch_Replay(Ref<PackFight::FightUnit> fight_unit) {
  const auto piece_at = [&](int32_t pos) { return _board->PieceAt(ZhuPosition(pos)); };
  _moving_item = piece_at(fight_unit->op_swap->first);
  // An absent second position is looked up as 0. When the lookup finds no piece, the move plays as
  // a click.
  _target_item = piece_at(fight_unit->op_swap->second.value_or(0));
  if (!_moving_item) co_return Log.LogError("A recorded move starts off the board at {0}", fight_unit->op_swap->first);
  co_yield Task::Call(_target_item ? PlaySwap() : PlayClickDelay(_moving_item));

  Step step = NewMoveStep();
  CopyResults(*fight_unit->op_swap, *step);
  // Each elimination plays what its own recorded step did: the move's, then each refill's cascade, as the fight took
  // each cascade's answer for its own.
  Ref<PackFight::FightUnit> recorded = fight_unit;
  // Kept outside the loop, so the count runs through the whole cascade.
  int combo = 0;
  // The move's own elimination runs even without recorded combos. If the first refill has combos
  // and the second has none, two eliminations play and the second refill only settles.
  do {
    const auto elimination = New<EliminationStep>(this, _battle, step);
    co_yield Task::Call(elimination->RemoveMatchedItems_Replay());
    CreateRoundBonusItem_Replay(*_board, *step, Log);
    CountCombo(step, combo);
    _battle->OnEnemyNormalAttack_Replay(step, recorded);
    Task::RunSubTask(elimination->PlayElimateEffect());

    // Replaced only after the attack above has used the unit that belongs to this step.
    recorded = PluginMM::fight_replay->GetNextSupplyUnit();
    if (!recorded) co_return;
    if (!recorded->op_supply) co_return Log.LogError("A recorded refill has no pieces");
    const PackFight::FightOpSupply& refill = *recorded->op_supply;
    step = New<fight::ElimationEntity>();
    step->Supplys = refill.supplys;
    CopyResults(refill, *step);
    // Collapsing comes before the refill, which writes to the end of each column.
    _board->model->Collapse(_collapse_item_list);
    _reborn_item_list = GenerateNewItems_Replay(*_board, refill, Log);
    co_yield Task::Call(SettleBoard());
    while (Task::IsSubTaskRuning()) co_yield 0;
  } while (!step->clean_combos.empty());
}

}  // namespace dravik
