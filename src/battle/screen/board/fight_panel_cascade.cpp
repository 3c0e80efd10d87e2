/*
 * Runs the chain of matches that follows a move until the board comes to rest, either animated or
 * at once for test fights. The pending matches live in `_round_match_info`: they are resolved into
 * the current step, their pieces are removed, bonuses are placed, and the columns collapse and
 * refill. The refill opens the next step, which carries the new pieces and then whatever matches
 * they cause. The final step therefore still has supplies to report.
 */
#include "battle/board/pluzzles_match_info.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/board/elimination_step.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/common_defs.h"
#include "platform/host/host.h"

namespace dravik {
namespace {

using fight::Battle, fight::ElimationEntity, Pluzzles::OpenBonuses, Pluzzles::OpType;

constexpr int kPauseBeforeBoardDrop = 200;
constexpr int kLongestBoardDrop = 3000;

bool IsSinglePiece(const PackFight::CleanCombo& combo) {
  return combo.match_infos.size() == 1 && combo.match_infos[0]->item_info.size() == 1;
}

}  // namespace

void FightPanel::AddRoundMatchInfo(const Piece& piece, OpType op_type) {
  if (auto match = _board->model->GetMatches(piece, op_type)) _round_match_info.push_back(std::move(match));
}

void FightPanel::GetTotalMatchList(const Moves& moves) {
  for (const Pluzzles::PluzzlesMoveInfo& move : moves) AddRoundMatchInfo(move.Item, OpType::Auto);
}

void FightPanel::DEBUG_GetAll_MatchList() {
  for (const Piece& piece : _board->model->Cells()) {
    if (!Pluzzles::IsBonus(piece->Type)) AddRoundMatchInfo(piece, OpType::Auto);
  }
}

// Callers check `_round_match_info` for emptiness only after this has resolved it.
void FightPanel::ValidateMatchInfo(const Step& step) {
  const OpenBonuses open{PluginMM::funopen->IsFuncOpen(OpenBonuses::kBonus4Feature),
                         PluginMM::funopen->IsFuncOpen(OpenBonuses::kBonus5Feature)};
  step->clean_combos->Append(Pluzzles::ResolveMatches(_round_match_info, *_board->model, open));
}

void FightPanel::CreateRoundBonusItem(const Step& step) {
  for (const auto& match : _round_match_info) {
    const Piece bonus = match->CreateBonusItem(*_board->model);
    if (!bonus) continue;
    const auto record = step->Bonuses->emplace_back(New<PackFight::PluzzlesItem>());
    // The record is written before InitItemObject, which may petrify the bonus on a locked edge.
    record->zhu_position = bonus->Postion().code;
    record->color = ToInt(bonus->Type);
    _board->InitItemObject(bonus);
  }
}

FightPanel::Step FightPanel::CollapseAndRefill() {
  const Step next = New<ElimationEntity>();
  next->Supplys = Repeated<PackFight::FightSuppply>::Make();
  // The finished matches are dropped here, so the next round sees only those found after the
  // pieces have moved.
  _round_match_info.clear();
  _board->model->Collapse(_collapse_item_list);
  _reborn_item_list.clear();
  Pluzzles::ItemList new_items;
  for (int column = 0; column < Pluzzles::PluzzlesArray::Columns; ++column) {
    _board->model->CreateNewItemsOnColumn(column, new_items, _color_weight, _battle->ExtraItemRuleInfo);
    if (new_items.empty()) continue;
    // Reported before a locked edge petrifies them.
    next->Supplys->push_back(fight::ReportSupply(column, new_items));
    // The index restarts with each column, so its new pieces queue up one below another.
    for (int i = 0; i < new_items.size(); ++i) _reborn_item_list.push_back(_board->InitNewItem(new_items[i], i));
  }
  return next;
}

Routine FightPanel::_CheckAllItemAction() {
  _round_match_info.clear();
  for (const Piece& piece : _board->model->Cells()) AddRoundMatchInfo(piece, OpType::Auto);
  const Step step = New<ElimationEntity>();
  ValidateMatchInfo(step);
  // Without a match the round number stays untouched and no cascade starts.
  if (_round_match_info.empty()) co_return;
  --_battle->Round;
  co_yield Task::Call(_DoTrimatch(step));
}

Routine FightPanel::_DoTrimatch(Step step) {
  int combo = 0;
  while (!_round_match_info.empty()) {
    // The elimination keeps the step it was given, while `step` is replaced further down. Its orbs
    // can thus go on reading the old record during the refill.
    const auto elimination = New<EliminationStep>(this, _battle, step);
    co_yield Task::Call(elimination->RemoveMatchedItems(_round_match_info, _moving_item));
    if (Host::IsEditor()) co_yield Task::Call(Battle::_DebugWaiting());
    CreateRoundBonusItem(step);
    CountCombo(step, combo);
    EventAttackEnemy.Invoke(step);

    // The orbs fly while the board settles; the wait below holds the next round back until both
    // are done.
    Task::RunSubTask(elimination->PlayElimateEffect());
    step = CollapseAndRefill();
    _battle->AddTrimatchLog(Format("after_supply\n{0}", _board->model->GetPluzzlesDumpInfo()));
    co_yield Task::Call(SettleBoard());
    while (Task::IsSubTaskRuning()) co_yield 0;

    // With all enemies dead the chain ends here except in that one scene, but the board has
    // settled and its supplies are still reported below.
    if (_battle->IsAllEnemyDead() && fight::BattleScene::Sort() != SceneDefs::SCENE_SORT_ID_TOLLGATE_ACTIVE) break;
    // New matches are sought around pieces that rose, arrived or lost ice, instead of over the
    // whole board.
    GetTotalMatchList(_collapse_item_list);
    GetTotalMatchList(_reborn_item_list);
    GetTotalMatchList(elimination->ice_item_list);
    ValidateMatchInfo(step);
    if (Host::IsEditor()) co_yield Task::Call(Battle::_DebugWaiting());
  }
  EventSupplyItems.Invoke(step);
  if (_grid_item_trigger_data) co_yield Task::Call(WaitForBoardDrop());
  StopAction();
}

void FightPanel::CountCombo(const Step& step, int& combo) {
  int count = 0;
  for (const auto& clean_combo : step->clean_combos) count += IsSinglePiece(*clean_combo) ? 0 : 1;
  // Combos of a single piece do not count by themselves, yet a step always adds at least 1. Two
  // real combos and a single add 2; a lone single adds 1.
  combo += std::max(count, 1);
  step->combo = combo;
  ShowCombo(combo);
}

Routine FightPanel::SettleBoard() {
  co_yield Battle::emlimation_wait + Battle::ui_moveup_item_wait_time;
  // The new pieces set off after a delay and do not wait for the older ones to arrive, so both
  // slides can overlap. The last loop waits for them all.
  Task::RunSubTask(BoardView::MoveAndAnimate(_collapse_item_list));
  if (Host::IsEditor()) co_yield Task::Call(Battle::_DebugWaiting());
  co_yield Battle::ui_supply_item_wait_time;
  Task::RunSubTask(BoardView::MoveAndAnimate(_reborn_item_list));
  while (Task::IsSubTaskRuning()) co_yield 0;
}

// The drop starts a move of its own, which stops this routine.
Routine FightPanel::WaitForBoardDrop() {
  co_yield kPauseBeforeBoardDrop;
  // From here on the drop may go off. If this routine has not been stopped when the long wait
  // ends, the error is logged and the trigger is cleared, so that the cascade can finish.
  _grid_item_trigger_can_boom = true;
  co_yield kLongestBoardDrop;
  Log.LogError("变珠子战场buffer出错，不再锁死棋盘");
  StopTask("trigger_fb_grid_item");
  _grid_item_trigger_data = nullptr;
}

// Heroes with full MP act first, and the turn ends if that kills all enemies. After that one move
// is played without animation: a swap when there is a target, otherwise a click.
void FightPanel::AutoFightByFightTest() {
  for (int32_t id = 1; id <= Battle::kLastHeroId; ++id) {
    const Ref<fight::Fighter> hero = _battle->GetFighter(id);
    if (!hero || hero->IsDead() || !hero->IsFullMP()) continue;
    _battle->OnHeroPlaySkill(hero);
    if (_battle->AllEnemyDead()) return;
  }
  FindMove();
  // With no move to make, a fresh board is requested and the turn ends.
  if (_potential_list.empty()) return EventReInitGrid.Invoke();
  if (!TakeFoundMove()) return;
  if (_target_item) {
    _board->model->Swap(_moving_item, _target_item);
    BoardView::PutInCell(_moving_item);
    BoardView::PutInCell(_target_item);
  }
  if (!CollectMoveMatches()) return Log.LogError(_target_item ? "交换棋子出错" : "不是炸弹，不能点击");
  CascadeAtOnce(NewMoveStep());
}

void FightPanel::CascadeAtOnce(Step step) {
  int combo = 0;
  // The loop's last clause sees the step that the body has just replaced, so new matches are
  // resolved into the record that holds their supplies.
  for (ValidateMatchInfo(step); !_round_match_info.empty(); ValidateMatchInfo(step)) {
    Pluzzles::ItemList hit;
    for (const auto& match : _round_match_info) {
      // A piece shared by two matches is added once, so it attacks once and is removed once.
      hit.Append(match->MatchedList.Where([&](const Piece& piece) { return !hit.Contains(piece); }));
    }
    for (const Piece& piece : hit) {
      step->AddAttackItem(*piece);
      _board->model->RemoveItem(piece);
    }
    CreateRoundBonusItem(step);
    // Single-piece combos count here too: steps with 2 and then 3 combos bring the chain to 5.
    step->combo = combo += step->clean_combos.size();
    _battle->OnEnemyNormalAttack_FightTest(step);

    step = CollapseAndRefill();
    for (const Moves* moves : {&_collapse_item_list, &_reborn_item_list}) {
      BoardView::MoveAndAnimateForTest(*moves);
      GetTotalMatchList(*moves);
    }
  }
  // This tallies chains by their length, so a chain of 5 raises entry 5 by one.
  ++_battle->test_combo_info[combo];
  EventSupplyItems.Invoke(step);
}

}  // namespace dravik
