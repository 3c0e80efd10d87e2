/*
 * Turns presses, drags and clicks on the board into one move for the main task. OnBeginDrag picks
 * _moving_item, OnDrag takes the neighbour under the pointer as _target_item, and the switch to
 * action_animate starts the routine that swaps them. A click leaves _target_item null, so that
 * routine acts on the single piece instead. Highlight copies made here are destroyed once a move
 * is accepted.
 */
#include "battle/board/pluzzles_utility.h"
#include "battle/director/battle.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "core/time/app_time.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/obj_layer.h"
#include "ui/widgets/events/ui_event.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

bool IsMovable(const Pluzzles::PluzzlesItem& piece) { return !piece.IsLock && !piece.IsShihua(); }

}  // namespace

bool FightPanel::CanDrag() const {
  // The start effect also covers the cascade after a skill that replaced the board.
  return IsWaitAction() && !_battle->IsReplay && !_is_auto_playing && !_battle->IsInSerialSkill() &&
         !_battle->IsAllCurrentWaveEnemyDead() && !StopAction_FightGuide && !IsReInitGrid && !IsPlayingStartEffect;
}

// True once per frame: the call itself marks the frame as used, so a click and the start of a drag
// in one frame cannot both pass.
bool FightPanel::CheckClickFrame() { return std::exchange(_click_frame, AppTime::frameCount) != AppTime::frameCount; }

bool FightPanel::MayDrag(const Piece& piece) const {
  return !_can_move_grid_list || _can_move_grid_list->Contains(piece->PostionFromZero());
}

FightPanel::Piece FightPanel::PieceUnderPointer() const {
  const Weak<SceneObject> hit = UIManager::HitTest(_cur_event_data->pointerEventData->position);
  return hit ? _board->FindPiece((hit->name == "Image" ? hit->Parent() : hit)->name) : nullptr;
}

void FightPanel::OnDown(const std::string& id) {
  const Piece piece = CanDrag() ? _board->FindPiece(id) : nullptr;
  if (piece && IsMovable(*piece)) _battle->StartColumnEffect(piece->Column + 1);
}

void FightPanel::OnBeginDrag(const std::string& id) {
  const Piece piece = CheckClickFrame() && CanDrag() ? _board->FindPiece(id) : nullptr;
  // While a hero's task plays, a piece outside the allowed list is still picked up; OnDrag checks
  // the list again before anything moves.
  if (piece) _moving_item = MayDrag(piece) || _battle->IsHeroTaskPlaying() ? piece : nullptr;
}

void FightPanel::OnDrag(const std::string& id) {
  if (!CanDrag() || !_moving_item || _board->FindPiece(id) != _moving_item) return;
  const Piece target = PieceUnderPointer();
  if (!target || target == _moving_item) return;
  if (!IsMovable(*_moving_item) || !IsMovable(*target)) {
    _moving_item = nullptr;
    return;
  }
  // A diagonal or distant target, such as row 3, column 3 from row 2, column 2, ends the drag: the
  // waiting phrase clears _moving_item, so later drag events are ignored.
  if (!MayDrag(_moving_item) || !MayDrag(target) ||
      !Pluzzles::PluzzlesUtility::AreVerticalOrHorizontalNeighbors(*_moving_item, *target)) {
    _battle->StopColumnEffect();
    return SetTrimatchPhrase(TrimatchPhrase::waiting_action);
  }
  _can_move_grid_list.reset();
  ClearHighLightItem();
  ClearWaitSkillHeros();
  _target_item = target;
  SetTrimatchPhrase(TrimatchPhrase::action_animate);
}

void FightPanel::OnClickGridItem(const Piece& piece, bool is_auto) {
  // An automatic click comes during action_animate, when CanDrag is false, so just the replay is
  // checked for it.
  if (is_auto ? _battle->IsReplay : !CanDrag()) return;
  _battle->StopColumnEffect();
  _moving_item = piece;
  if (!IsClickable(piece)) return;
  ClearHighLightItem();
  SetTrimatchPhrase(TrimatchPhrase::action_animate);
}

void FightPanel::SetHighLightGrid(const Array<GridPosition>& cells) {
  for (const GridPosition pos : cells) {
    const Weak<SceneObject> cell = BoardView::ObjectOf(_board->model->Item(pos.row(), pos.column()));
    const Weak<SceneObject> copy = _tmp_high_light_item.emplace_back(cell->Clone(cell->Parent()));
    // The copy keeps the cell's name, so a pointer hit on it still finds the real piece.
    copy->name = cell->name;
    copy->SetParent(_hero_highlight_parent, Keep::kWorld);
    SceneObjectUtils::SetLayerRecursively(copy, ObjLayer::UI_OverLayer);
  }
}

void FightPanel::ClearHighLightItem() {
  for (const Weak<SceneObject>& copy : std::exchange(_tmp_high_light_item, {})) {
    if (copy) copy->DestroyNow();
  }
}

Weak<ParticalInstance> FightPanel::PlayGridPartical(GridPosition pos, int32_t effect_id) {
  return BaseMM::partical->PlayLoopEffect(effect_id, BoardView::RectOf(_board->model->Item(pos.row(), pos.column())));
}

}  // namespace dravik
