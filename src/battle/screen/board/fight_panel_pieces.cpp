#include "battle/director/battle.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "battle/screen/screen_flight.h"
#include "core/app/app.h"
#include "core/module/base_mm.h"
#include "platform/render/camera.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"

namespace dravik {
namespace {

using Pluzzles::PluzzlesArray;

constexpr int32_t kDropFlightEffect = 404080;
constexpr float kChangeEffectSeconds = 3;
/// From the drop's change effect to the change, and from there to the piece's burst.
constexpr int kDropChangeTime = 500;

/// Also at once, the piece takes the looping effect of its new kind: a bubble has no picture but its effect.
void ChangePiece(const BoardView& board, ZhuPosition pos, int32_t color, int life, int ice_layer) {
  const auto piece =
      board.model->ChangeItem(pos.row(), pos.column(), static_cast<Pluzzles::ItemType>(color), life, ice_layer);
  board.SetItemObjTypeImage(piece);
  board.ValidateItemEffect(piece);
}

}  // namespace

void FightPanel::OnReInitGrid(const Repeated<PackFight::PluzzlesItem>& items, bool skill_change) {
  _board->SetItems(items);
  if (!fight::Battle::IsFightTesting) PlayGridStartEffect(!skill_change, skill_change);
}

void FightPanel::PlayGridStartEffect(bool phrase_start, bool skill_change) {
  StartTask("start_effect", PlayStartEffect(phrase_start, skill_change));
}

Routine FightPanel::PlayStartEffect(bool phrase_start, bool skill_change) {
  IsPlayingStartEffect = true;
  Task::SetLeave({this, [this] { IsPlayingStartEffect = false; }});
  co_yield Task::Call(_board->FlyIn());
  if (skill_change) co_yield Task::Call(_CheckAllItemAction());
  // A turn that goes on after a skill needs a hint for the new board.
  if (skill_change ? IsWaitAction() : phrase_start) SetTrimatchPhrase(TrimatchPhrase::waiting_action);
}

void FightPanel::OnZhuUpdate(const Repeated<PackFight::PluzzlesItem>& items) {
  for (const auto& item : items) {
    const ZhuPosition pos(item->zhu_position);
    const Piece piece = _board->PieceAt(pos);
    if (!piece || ToInt(piece->Type) != item->color || !piece->IsPaoPaoItem() || !item->bubble_life) continue;
    piece->Life = *item->bubble_life;
    BoardView::ValidateItemLife(piece);
    if (piece->Life == 1) _battle->HasNoLifeItem = true;
  }
}

Array<GridPosition> FightPanel::GetPaoPaoItemList() const {
  Array<GridPosition> bubbles;
  for (int column = 0; column < PluzzlesArray::Columns; ++column) {
    for (int row = 0; row < PluzzlesArray::Rows; ++row) {
      if (_board->model->Item(row, column)->IsPaoPaoItem()) bubbles.emplace_back(row, column);
    }
  }
  return bubbles;
}

void FightPanel::ChangeItemColor(ZhuPosition pos, int32_t color, bool anim, int32_t effect_id, int wait_time, int life,
                                 int ice_layer) {
  // The cell comes from the server or a skill's data.
  if (!pos.IsOnBoard()) return Log.LogError("No piece to change at {0}", pos.code);
  if (!anim) {
    return _board->PieceAt(pos) ? ChangePiece(*_board, pos, color, life, ice_layer)
                                : Log.LogError("No piece to change at {0}", pos.code);
  }
  StartTask(Format("change item color{0}", pos.code),
            _ChangeItemColor(pos, color, effect_id, wait_time, life, ice_layer));
}

Routine FightPanel::_ChangeItemColor(ZhuPosition pos, int32_t color, int32_t effect_id, int wait_time, int life,
                                     int ice) {
  // The board is changing until the last change under way has ended, so that a skill that waits for it does not
  // end while another change still runs.
  ++_running_changes;
  Task::SetLeave({this, [this] { --_running_changes; }});
  if (const Piece piece = _board->PieceAt(pos); piece && effect_id > 0) {
    _board->PlayEffect(effect_id, piece, kChangeEffectSeconds);
  }
  if (wait_time > 0) co_yield wait_time;
  // A cascade may have emptied the cell meanwhile.
  if (!_board->PieceAt(pos)) co_return Log.LogError("No piece to change at {0}", pos.code);
  ChangePiece(*_board, pos, color, life, ice);
}

void FightPanel::LockLeft(bool lock) {
  _board->Lock(BoardView::Edge::kLeft, lock);
  _release_lock_this_round |= !lock;
}

void FightPanel::LockRight(bool lock) {
  _board->Lock(BoardView::Edge::kRight, lock);
  _release_lock_this_round |= !lock;
}

void FightPanel::LockTop(bool lock) { _board->Lock(BoardView::Edge::kTop, lock); }

void FightPanel::LockBottom(bool lock) { _board->Lock(BoardView::Edge::kBottom, lock); }

void FightPanel::SetFightBufferGridItem(Ref<PackFight::BattleDropTrigger> trigger) {
  _grid_item_trigger_data = std::move(trigger);
  _grid_item_trigger_can_boom = false;
}

void FightPanel::TriggerFightBufferGridItem(const Ref<PackFight::BattleDropTrigger>& trigger, Vector3 world_pos) {
  if (!trigger || trigger != _grid_item_trigger_data) return Log.LogError("触发的数据不一致");
  if (_phrase != TrimatchPhrase::action_animate) {
    _grid_item_trigger_data = nullptr;  // Or every later move would wait for it.
    return Log.LogError("回包迟了，不再处理变子的buffer");
  }
  StartTask("trigger_fb_grid_item", _TriggerFightBufferGridItem(world_pos));
}

Routine FightPanel::_TriggerFightBufferGridItem(Vector3 world_pos) {
  const Ref<PackFight::BattleDropTrigger> trigger = _grid_item_trigger_data;
  const Weak<RectTransform> node = FindChild("fight_buffer_effect")->rectTransform();
  const Vector2 start = WorldPosToPanel(world_pos);
  node->SetAnchoredPosition(start);
  const Weak<ParticalInstance> orb = BaseMM::partical->PlayLoopEffect(kDropFlightEffect, node);
  Task::SetLeave({this, [this, orb, trigger] {
    if (orb) orb->Release();
    if (_grid_item_trigger_data == trigger) _grid_item_trigger_data = nullptr;
  }});
  // A drop that names no piece or no colour has nowhere to fly: it is dropped before its flight, and the cascade
  // does not wait for it.
  const ZhuPosition pos(trigger->zhu_position.value_or(0));
  if (!pos.IsOnBoard() || !trigger->color) co_return Log.LogError("战场buffer 补子数据不对");

  // The cascade is under way, so the cell may be empty, or its piece still sliding.
  const Vector3 cell(BoardView::GetItemPostion(pos.row(), pos.column()), 0);
  const Vector2 seen = UIManager::RootCamera()->WorldToViewportPoint(_board->grid->transform()->PointToWorld(cell));
  co_yield Task::Call(ScreenFlight::Swing(node, start, seen * App::ScreenSize));
  while (!_grid_item_trigger_can_boom) co_yield 0;

  _grid_item_trigger_data = nullptr;
  co_yield Task::Call(_ChangeItemColor(pos, *trigger->color, ParticalDef::ID_CHANGE_GRID_ITEM, kDropChangeTime, 0, 0));
  co_yield kDropChangeTime;
  _target_item = nullptr;
  if (const Piece piece = _board->PieceAt(pos)) OnClickGridItem(piece, true);
}

}  // namespace dravik
