/*
 * Holds the steps that the tutorials are put together from, along with the guide panel and shade
 * calls of Battle that they use. A lesson starts with Lesson::Begin, which ties End to the running
 * routine, then alternates between showing something and waiting for the player in one of the
 * Await routines. The waits poll the panel or the battle once per pass and yield in between.
 * StopAction_FightGuide is the shared board lock: LockBoard sets it, FreeBoard clears it, and a
 * step that expects a move must clear it first.
 */
#include "battle/tutorial/lesson.h"

#include "battle/board/pluzzles_array.h"
#include "battle/board/pluzzles_match_info.h"
#include "battle/dialogs/fight_guide_panel.h"
#include "battle/director/battle.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/shade.h"
#include "battle/view/hero_fighter_appear.h"
#include "ui/common/fade/screen_fades.h"
#include "ui/common/obj_layer.h"
#include "util/scene/scene_object_utils.h"

namespace dravik::fight {
namespace {

constexpr float kShadeAlpha = 0.5F;
constexpr float kShadeSeconds = 0.2F;
constexpr int32_t kArrowEffect = 404100;
constexpr int32_t kCellRingEffect = 404124;
constexpr int kElementsPage = 13;

/// The arrow is drawn pointing up, and rows count downward.
float ArrowAngle(GridPosition from, GridPosition to) {
  // The row decides first. A move from row 2 to row 1 gives 0, its reverse 180; within a row, a
  // move to a lower column gives 90 and to a higher one -90.
  if (from.row() != to.row()) return to.row() < from.row() ? 0 : 180;
  return to.column() < from.column() ? 90 : -90;
}

/// The cells of the run that the piece at `from` makes once swapped onto `to`; none when it makes none. The board is
/// as it was afterwards.
Array<int32_t> LinedUp(Pluzzles::PluzzlesArray& board, GridPosition from, GridPosition to) {
  // The search in OnTheBoard also asks about neighbours past the last row and column, which end
  // here.
  if (!from.IsOnBoard() || !to.IsOnBoard()) return {};
  const Ref<Pluzzles::PluzzlesItem> moved = board.Item(from.row(), from.column());
  const Ref<Pluzzles::PluzzlesItem> other = board.Item(to.row(), to.column());
  const auto movable = [](const Ref<Pluzzles::PluzzlesItem>& piece) {
    return piece && !piece->IsLock && !piece->IsShihua();
  };
  if (!movable(moved) || !movable(other)) return {};
  // The swap is made on the live model, so everything between it and the swap back must run
  // without a return or a yield. The cells are read while swapped, so the moved piece counts at
  // `to`.
  board.Swap(moved, other);
  Array<int32_t> cells;
  if (const Ref<Pluzzles::PluzzlesMatchInfo> run = board.GetMatches(moved, Pluzzles::OpType::Move)) {
    for (const auto& piece : run->MatchedList) cells.push_back(piece->PostionFromZero().code);
  }
  board.Swap(moved, other);
  return cells;
}

}  // namespace

void Battle::OpenGuidePanel() {
  if (!_guide_panel) _guide_panel = New<FightGuidePanel>();
  _guide_panel->Show();
}

void Battle::ShowGuide(int index, bool anim) {
  // A page asked for while the panel is absent or hidden is dropped, so callers without a guide
  // may call this freely.
  if (_guide_panel && _guide_panel->Visible()) _guide_panel->ShowGuide(index, anim);
}

void Battle::CloseGuidePanel(bool no_anim) {
  if (_guide_panel) no_anim ? _guide_panel->Hide() : _guide_panel->PlayHideEffect();
  StopStudyFadeIn();
}

void Battle::ClearGuide() {
  if (_guide_panel) _guide_panel->PlayHide();
}

void Battle::ShowStudyFadeIn() { Shade::Show(_panel->GetFightStudyFadeInObject(), kShadeAlpha); }

void Battle::StopStudyFadeIn() {
  if (_panel) Shade::Hide(_panel->GetFightStudyFadeInObject());
}

Routine Battle::PlayStudyFadeIn(bool fade, float begin, float end, float time) {
  const Weak<SceneObject> shade = _panel->GetFightStudyFadeInObject();
  // A fade out also switches the shade object off, even if the fade is cut short; a fade in leaves
  // it on.
  if (!fade) Task::SetLeave({shade, [shade] { shade->SetActive(false); }});
  co_yield Task::Call(Shade::Fade(shade, begin, end, time));
}

Routine Battle::ShowAttribGuide() {
  OpenGuidePanel();
  co_yield Task::Call(PlayStudyFadeIn(true, 0, kShadeAlpha, kShadeSeconds));
  // A guide whose tree cannot be built shows no page, and the chart goes on without it.
  while (_guide_panel->IsComing()) co_yield 0;
  ShowGuide(kElementsPage, true);
}

Ref<Lesson> Lesson::Begin(Weak<Battle> battle, bool with_guide) {
  if (with_guide) battle->OpenGuidePanel();
  battle->IsFightStudy = true;
  const auto lesson = New<Lesson>(battle, with_guide);
  // The handler holds a reference, which keeps the lesson alive until End has run. It belongs to
  // the routine that is running when Begin is called.
  Task::SetLeave([lesson] { lesson->End(); });
  return lesson;
}

// The mark and the copy go first because they need no battle. The rest is skipped when the battle
// or its panel is already gone.
void Lesson::End() {
  mark.Release();
  if (copy) copy->DestroyLater();
  if (!_battle || !_battle->_panel) return;
  _battle->IsFightStudy = false;
  DropHero();
  if (frees_board_at_end) FreeBoard();
  if (!keeps_shade_at_end) _battle->StopStudyFadeIn();
  // The panel exists here, since a lesson with a guide opened it in Begin.
  if (_with_guide) _battle->_guide_panel->PlayHideEffect();
  if (_resumes_auto_play && !_battle->IsEnd) Panel().ResumeAutoPlay();
}

void Lesson::PauseAutoPlay() {
  // Read before the stop, which would otherwise hide that the player had the play switched on.
  _resumes_auto_play = Panel().IsAuto();
  Panel().StopAutoPlayForLesson();
}

Routine Lesson::ClearScreen(Weak<FightPanel> panel) {
  panel->StopAction_FightGuide = true;
  BlackScreenPanel::HidePanel(true);
  BlackScreenPanel::HidePanel(false);
  co_yield 0;
  panel->StopAutoPlayForLesson();
}

FightPanel& Lesson::Panel() const { return *_battle->_panel; }

void Lesson::LockBoard() const { Panel().StopAction_FightGuide = true; }

void Lesson::FreeBoard() const { Panel().StopAction_FightGuide = false; }

Routine Lesson::FadeIn() const { return _battle->PlayStudyFadeIn(true, 0, kShadeAlpha, kShadeSeconds); }

Routine Lesson::FadeOut() const { return _battle->PlayStudyFadeIn(false, kShadeAlpha, 0, kShadeSeconds); }

// Reads the guide panel directly, so the panel must have been opened, as Begin does for a lesson
// with a guide.
Routine Lesson::ShowPage(int page, bool anim) {
  // Without its guide the lesson goes on to its move or tap, pointed at on the board.
  while (_battle->_guide_panel->IsComing()) co_yield 0;
  _battle->ShowGuide(page, anim);
}

Routine Lesson::Explain(int page, bool anim) {
  co_yield Task::Call(ShowPage(page, anim));
  _battle->ShowStudyFadeIn();
}

Optional<GuidedMove> Lesson::OnTheBoard(const GuidedMove& move) const {
  Pluzzles::PluzzlesArray& board = *Panel().Board()->model;
  // A plan with `lines` 4 is turned down when its swap gives a run of only 3; a longer run than
  // asked for passes.
  if (LinedUp(board, GridPosition(move.from), GridPosition(move.to)).size() >= move.lines) return move;
  if (move.own_colours) return std::nullopt;
  // An earlier move, the player's own or the automatic play's, has changed the pieces that the stage dealt.
  for (int row = 0; row < Pluzzles::PluzzlesDef::DefaultRow; ++row) {
    for (int column = 0; column < Pluzzles::PluzzlesDef::DefaultColumn; ++column) {
      const GridPosition cell(row, column);
      // Looking right and down from each cell meets every neighbouring pair once. Both directions
      // are tried because LinedUp judges only the run of the piece that starts at `from`. The
      // first swap found wins, row by row.
      for (const GridPosition next : {GridPosition(row, column + 1), GridPosition(row + 1, column)}) {
        for (const auto [from, to] : {std::pair(cell, next), std::pair(next, cell)}) {
          Array<int32_t> lit = LinedUp(board, from, to);
          if (lit.size() < move.lines) continue;
          // The run holds the cell where the piece lands, not as a rule the one it leaves. Adding
          // it lights the start of the move too: a run of 3 gives 4 lit cells.
          if (!lit.Contains(from.code)) lit.push_back(from.code);
          return GuidedMove{.lit = std::move(lit), .from = from.code, .to = to.code, .lines = move.lines};
        }
      }
    }
  }
  return std::nullopt;
}

Optional<int32_t> Lesson::BonusPieceAt(int32_t cell, int size) const {
  const auto of_size = [size](const Ref<Pluzzles::PluzzlesItem>& piece) {
    return piece && !piece->IsLock && (size == 5 ? Pluzzles::IsBonus5(piece->Type) : Pluzzles::IsBonus4(piece->Type));
  };
  const Pluzzles::PluzzlesArray& board = *Panel().Board()->model;
  const GridPosition planned(cell);
  // The planned cell has precedence; otherwise the first fitting piece in the order of Cells() is
  // taken. Locked pieces do not count.
  if (planned.IsOnBoard() && of_size(board.Item(planned.row(), planned.column()))) return cell;
  for (const auto& piece : board.Cells()) {
    if (of_size(piece)) return piece->PostionFromZero().code;
  }
  return std::nullopt;
}

void Lesson::PointAt(const GuidedMove& move) {
  const GridPosition from(move.from);
  const GridPosition to(move.to);
  LightCells(move.lit);
  Panel().SetCanMoveGrid(Array{from, to});
  mark.Hold(Panel().PlayGridPartical(from, kArrowEffect));
  // The effect must be held before this, since the angle is set on the object that the mark holds.
  mark.sceneObject()->transform()->SetLocalEulerAngles({0, 0, ArrowAngle(from, to)});
}

void Lesson::LightCells(const Array<int32_t>& cells) const {
  Array<GridPosition> positions;
  for (const int32_t cell : cells) positions.emplace_back(cell);
  Panel().SetHighLightGrid(positions);
}

void Lesson::RingCell(GridPosition cell) { mark.Hold(Panel().PlayGridPartical(cell, kCellRingEffect)); }

void Lesson::LiftHero(const Fighter& hero) {
  _lifted_hero = hero.id;
  Panel().SetHighLightHero(hero.id, true);
  RaiseGlow(hero);
}

void Lesson::RaiseGlow(const Fighter& hero) {
  // Does nothing once a glow is held. While there is none, each call tries again, which is why the
  // waits for a cast call this on every pass.
  if (!_glow) _glow = hero.HeroAppear()->SetFullMpEffectOverlayer_FightStudy();
}

void Lesson::DropHero() {
  // Both fields are emptied as they are used, so End may call this again after a lesson has
  // dropped its hero. An id of 0 stands for no lifted hero.
  if (_glow) SceneObjectUtils::SetLayerRecursively(std::exchange(_glow, nullptr), ObjLayer::UI_Fight);
  if (_lifted_hero != 0) Panel().SetHighLightHero(std::exchange(_lifted_hero, 0), false);
}

Routine Lesson::AwaitMove() {
  FreeBoard();
  while (Panel().IsWaitAction()) co_yield 0;
}

Routine Lesson::AwaitNextTurn() {
  // Locked before the fade, so that no move can be made while the shade is going.
  LockBoard();
  mark.Release();
  co_yield Task::Call(FadeOut());
  _battle->ShowGuide(kNoPage, true);
  co_yield Task::Call(AwaitTurn());
}

// Two waits in order: first for the board to accept an action, then for the turn to be the
// player's own.
Routine Lesson::AwaitTurn() {
  while (!Panel().IsWaitAction()) co_yield 0;
  while (!_battle->_is_self_action) co_yield 0;
}

Routine Lesson::AwaitTap() {
  // Raised here and lowered elsewhere when the tap arrives; the loop only watches it.
  Panel().WaitingGuideClick = true;
  while (Panel().WaitingGuideClick) co_yield 0;
}

Routine Lesson::AwaitCast(Ref<Fighter> hero) {
  co_yield Task::Call(Explain(kCastPage));
  LiftHero(*hero);
  FreeBoard();
  // A hero whose energy is not full falls straight through, so the caller must see to it that the
  // bar is full.
  for (; hero->IsFullMP(); co_yield 0) RaiseGlow(*hero);
  DropHero();
}

Routine Lesson::AwaitSkillsPlayed() {
  // The board stays locked afterwards; the next step has to free it.
  LockBoard();
  _battle->ShowGuide(kNoPage, true);
  while (_battle->IsHeroTaskPlaying()) co_yield 0;
}

}  // namespace dravik::fight
