#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/tutorial/lesson.h"

// The lessons about the board. Those that ask for a move rely on the board that their stage deals.
namespace dravik::fight {
namespace {

enum Page {
  kFirstMatch = 2,
  kMatchFour = 6,
  kUseFourBonus = 7,
  kMatchFive = 8,
  kUseFiveBonus = 9,
  kWeakElement = 11,
  kBubbles = 25,
  kAbsorbedColor = 26,
  kStrongElement = 29,
  kElementChart = 30,
};

Ref<Lesson> BeginBoardLesson(Battle* battle, FightPanel& panel, bool with_guide = true) {
  panel.StopAction_FightGuide = true;
  panel.StopAutoPlayForLesson();
  return Lesson::Begin(battle, with_guide);
}

/// A step whose pieces are not on the board is passed over, and leaves the board to the player.
Routine TeachMove(Ref<Lesson> lesson, GuidedMove planned, int page) {
  co_yield Task::Call(lesson->AwaitTurn());
  const Optional<GuidedMove> move = lesson->OnTheBoard(planned);
  if (!move) co_return lesson->FreeBoard();
  co_yield Task::Call(lesson->FadeIn());
  lesson->PointAt(*move);
  co_yield Task::Call(lesson->ShowPage(page));
  co_yield Task::Call(lesson->AwaitMove());
}

/// Any move ends it.
Routine TeachBonusPiece(Ref<Lesson> lesson, int32_t planned, int size, int page) {
  co_yield Task::Call(lesson->AwaitTurn());
  const Optional<int32_t> cell = lesson->BonusPieceAt(planned, size);
  if (!cell) co_return lesson->FreeBoard();
  co_yield Task::Call(lesson->FadeIn());
  lesson->LightCells({*cell});
  lesson->RingCell(GridPosition(*cell));
  co_yield Task::Call(lesson->ShowPage(page));
  co_yield Task::Call(lesson->AwaitMove());
}

/// Leaves the board locked for the next round's lesson.
Routine TeachMoveWithoutWords(Ref<Lesson> lesson, GuidedMove planned) {
  co_yield Task::Call(lesson->AwaitTurn());
  const Optional<GuidedMove> move = lesson->OnTheBoard(planned);
  if (!move) co_return lesson->FreeBoard();
  co_yield Task::Call(lesson->FadeIn());
  lesson->PointAt(*move);
  co_yield Task::Call(lesson->AwaitMove());
  lesson->LockBoard();
  co_yield Task::Call(lesson->FadeOut());
}

}  // namespace

Routine Battle::FightStudy_Trimatch() {
  co_yield Task::Call(Lesson::ClearScreen(_panel));
  const auto lesson = Lesson::Begin(this);
  co_yield Task::Call(TeachMove(lesson, {.lit = {12, 13, 23, 33}, .from = 12, .to = 13}, kFirstMatch));
  co_yield Task::Call(lesson->FadeOut());
}

Routine Battle::FightStudy_MulXiao() {
  const auto lesson = BeginBoardLesson(this, *_panel);
  co_yield Task::Call(TeachMove(lesson, {.lit = {3, 13, 23, 24, 33}, .from = 24, .to = 23, .lines = 4}, kMatchFour));
  co_yield Task::Call(lesson->AwaitNextTurn());
  co_yield Task::Call(TeachBonusPiece(lesson, 3, 4, kUseFourBonus));
  co_yield Task::Call(lesson->AwaitNextTurn());
  co_yield Task::Call(
      TeachMove(lesson, {.lit = {41, 42, 43, 44, 45, 33}, .from = 33, .to = 43, .lines = 5}, kMatchFive));
  co_yield Task::Call(lesson->AwaitNextTurn());
  co_yield Task::Call(TeachBonusPiece(lesson, 43, 5, kUseFiveBonus));
  co_yield Task::Call(lesson->FadeOut());
}

Routine Battle::FightStudy_Attrib() {
  const auto lesson = BeginBoardLesson(this, *_panel);
  lesson->frees_board_at_end = true;
  co_yield Task::Call(
      TeachMove(lesson, {.lit = {15, 25, 35, 34}, .from = 34, .to = 35, .own_colours = true}, kStrongElement));
  co_yield Task::Call(lesson->AwaitNextTurn());
  co_yield Task::Call(
      TeachMove(lesson, {.lit = {1, 11, 21, 31}, .from = 1, .to = 11, .own_colours = true}, kWeakElement));
  co_yield Task::Call(lesson->AwaitNextTurn());
  co_yield Task::Call(lesson->FadeIn());
  ShowGuide(kElementChart, true);
  co_yield Task::Call(_panel->PlayAttribFlyEffect());
  ShowGuide(Lesson::kNoPage, true);
  co_yield Task::Call(lesson->FadeOut());
}

Routine Battle::FightStudy_1_2_1() {
  co_yield Task::Call(TeachMoveWithoutWords(BeginBoardLesson(this, *_panel, false),
                                            {.lit = {12, 13, 14, 15, 16, 24}, .from = 24, .to = 14, .lines = 5}));
}

Routine Battle::FightStudy_1_2_2() {
  co_yield Task::Call(
      TeachMoveWithoutWords(BeginBoardLesson(this, *_panel, false), {.lit = {24, 25, 26, 34}, .from = 34, .to = 24}));
}

// The two lessons that hold the battle for a tap pause the automatic play, whose switch would otherwise say that it
// played while nothing moved.
Routine Battle::FightStudy_PaoPao(Array<GridPosition> pos_list) {
  const auto lesson = Lesson::Begin(this);
  lesson->LockBoard();
  lesson->PauseAutoPlay();
  lesson->frees_board_at_end = true;
  Task::SetLeave({_panel, &FightPanel::ClearHighLightItem});
  co_yield Task::Call(lesson->Explain(kBubbles));
  _panel->SetHighLightGrid(pos_list);
  // The page asks for a tap on a bubble: the first is pointed at.
  if (!pos_list.empty()) lesson->RingCell(pos_list.front());
  co_yield Task::Call(lesson->AwaitTap());
}

Routine Battle::FightStudy_AddHpItem() {
  const auto lesson = Lesson::Begin(this);
  lesson->LockBoard();
  lesson->PauseAutoPlay();
  lesson->frees_board_at_end = true;
  Task::SetLeave({_panel, &FightPanel::ClearHighLightItem});
  co_yield Task::Call(lesson->Explain(kAbsorbedColor));
  co_yield Task::Call(lesson->AwaitTap());
}

}  // namespace dravik::fight
