#include "battle/board/pluzzles_match_info.h"
#include "battle/board/pluzzles_utility.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "platform/host/host.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/partical_def.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using fight::Battle, Pluzzles::OpType, Pluzzles::PluzzlesArray;

constexpr int kHintDelay = 3000;
constexpr int kTimeBetweenAutoSkills = 500;

}  // namespace

void FightPanel::StartAction() {
  ShowForbiddenMask(false);
  SetTrimatchPhrase(TrimatchPhrase::waiting_action);
}

void FightPanel::SetTrimatchPhrase(TrimatchPhrase phrase) {
  _phrase = phrase;
  if (IsWaitAction()) _moving_item = _target_item = nullptr;
  if (Visible()) OnPhraseStart();
}

void FightPanel::OnPhraseStart() {
  if (_battle && _battle->IsReplay) return;
  if (!IsAction()) return _main_task->Stop();
  _main_task->Start(IsWaitAction() ? _WaitingAction() : _AnimateAction());
}

Routine FightPanel::_WaitingAction() {
  Task::SetLeave({this, [this] {
    for (const Piece& piece : _potential_list) BoardView::SetAlpha(piece, 1);
  }});
  IsReInitGrid = false;
  _board->UpdateIsLock();
  FindMove();
  if (_potential_list.empty()) {
    IsReInitGrid = !Battle::IsFightTesting;
    co_return EventReInitGrid.Invoke();
  }

  if (_is_auto_playing) co_yield Task::Call(CastReadySkills());
  else if (!_board->HasLock()) co_yield kHintDelay;

  if (_is_auto_playing) {
    // A lesson that holds the board locked for the player holds the automatic play's move too, until it frees the
    // board or ends; one that waits for a move frees the board, which the automatic play then makes.
    while (IsPlayingStartEffect || (StopAction_FightGuide && _battle && _battle->IsFightStudy)) co_yield 0;
  }
  // A lesson that began meanwhile may have switched the automatic play off: the move it points at is the player's.
  if (_is_auto_playing) {
    if (TakeFoundMove()) SetTrimatchPhrase(TrimatchPhrase::action_animate);
    co_return;
  }
  while (true) co_yield Task::Call(BoardView::_AnimatePotentialMatches(_potential_list));
}

Routine FightPanel::CastReadySkills() {
  bool has_cast = false;
  // A lesson that begins between two casts switches the automatic play off, and the casts left are the player's.
  for (int32_t id = 1; id <= _hero_num && _is_auto_playing; ++id) {
    const Ref<fight::Fighter> hero = _battle->GetFighter(id);
    if (!hero || hero->IsDead() || !hero->IsFullMP() || !hero->CanUseSkill()) continue;
    if (_battle->IsAllCurrentWaveEnemyDead()) continue;
    has_cast = true;
    EventFighterPlaySkill.Invoke(hero);
    co_yield kTimeBetweenAutoSkills;
    co_yield 0;
  }
  while (has_cast && _battle->IsHeroTaskPlaying()) co_yield 0;
}

// The hint prefers the columns where enemies stand. The board's search takes no colours to avoid, so the colours
// matched lately are not kept for it.
void FightPanel::FindMove() {
  Pluzzles::HintPriority priority{.IsTestingFight = _battle->IsTestingFight, .MainHeroColor = _battle->MainHeroColor};
  for (int column = 0; column < PluzzlesArray::Columns; ++column) {
    priority.monster_columns[column] = _battle->HasMonterInColumns(column);
  }
  Pluzzles::PluzzlesUtility::GetPotentialMatches(*_board->model, _potential_list, priority);
}

bool FightPanel::TakeFoundMove() {
  const int count = _potential_list.size();
  if (count != 1 && count != 2) {
    Log.LogError("自动战斗，棋子出错");
    return false;
  }
  _moving_item = _potential_list[0];
  _target_item = count == 2 ? _potential_list[1] : nullptr;
  return true;
}

Routine FightPanel::_AnimateAction() {
  if (std::exchange(_is_action, true)) co_return Log.LogError("_AnimateAction is Action Now!");
  Task::SetLeave({this, [this] { _is_action = false; }});
  // A lesson's restriction lasts until the board takes a move, whoever made it.
  _can_move_grid_list.reset();
  co_yield Task::Call(_target_item ? PlaySwap() : PlayClickDelay(_moving_item));
  if (!CollectMoveMatches()) {
    if (_target_item) {
      BaseMM::sound->PlayUISound(SoundDef::ID_TRIMATCH_FAIL);
      co_yield Task::Call(PlaySwap());
    }
    co_return SetTrimatchPhrase(TrimatchPhrase::waiting_action);
  }

  CollectExtraMatches();
  const Step step = NewMoveStep();
  ValidateMatchInfo(step);
  _battle->AddTrimatchStartRoundLog();
  _battle->AddTrimatchLog(_board->model->GetPluzzlesDumpInfo());
  if (Host::IsEditor()) co_yield Task::Call(Battle::_DebugWaiting());
  co_yield Task::Call(_DoTrimatch(step));
}

Routine FightPanel::PlayClickDelay(Piece piece) {
  if (Pluzzles::IsBonus4(piece->Type)) co_yield Battle::xiao_4_bom_delay;
  if (!Pluzzles::IsBonus5(piece->Type)) co_return;
  BaseMM::sound->PlayUISound(SoundDef::ID_TRIMATCH_MATCH_5_01);
  _board->PlayEffect(ParticalDef::ID_TRIMATCH_BONUS5_BOOM, piece);
  co_yield Battle::xiao_5_bom_delay;
}

Routine FightPanel::PlaySwap() {
  _board->model->Swap(_moving_item, _target_item);
  for (const Piece& piece : {_moving_item, _target_item}) {
    const Vector2 cell = BoardView::GetItemPostion(piece->Row, piece->Column);
    Task::RunSubTask(TweenUtils::MovePos(BoardView::RectOf(piece), cell, Battle::swap_item_duration, false, nullptr));
  }
  _battle->MoveColumnEffect(_moving_item->Column + 1);
  while (Task::IsSubTaskRuning()) co_yield 0;
}

bool FightPanel::IsClickable(const Piece& piece) { return Pluzzles::IsBonus(piece->Type) || piece->IsPaoPaoItem(); }

bool FightPanel::CollectMoveMatches() {
  _round_match_info.clear();
  if (_target_item) {
    AddRoundMatchInfo(_moving_item, OpType::Move);
    AddRoundMatchInfo(_target_item, OpType::Move);
  } else if (IsClickable(_moving_item)) {
    AddRoundMatchInfo(_moving_item, OpType::Click);
  }
  return !_round_match_info.empty();
}

void FightPanel::CollectExtraMatches() {
  if (std::exchange(_release_lock_this_round, false)) {
    for (int row = 0; row < PluzzlesArray::Rows; ++row) {
      for (const int column : {0, PluzzlesArray::Columns - 1}) {
        const Piece& piece = _board->model->Item(row, column);
        if (piece != _moving_item && piece != _target_item) AddRoundMatchInfo(piece, OpType::Move);
      }
    }
  }
  if (_battle->HasNoLifeItem) _round_match_info.Append(_board->model->GetMatches_Life());
}

FightPanel::Step FightPanel::NewMoveStep() const {
  const Step step = New<fight::ElimationEntity>();
  step->first = _moving_item->Postion();
  if (_target_item) step->second = _target_item->Postion();
  return step;
}

}  // namespace dravik
