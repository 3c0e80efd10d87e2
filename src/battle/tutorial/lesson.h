#pragma once

#include "battle/board/position.h"
#include "battle/director/battle_fwd.h"
#include "battle/view/held_effect.h"

namespace dravik::fight {

/// A move that a lesson asks for, in the numbers of `GridPosition`. An arrow points from the one cell to the other.
struct GuidedMove {
  Array<int32_t> lit;
  int32_t from = 0;
  int32_t to = 0;
  /// The pieces that the moved one lines up, which another swap may line up in its place.
  int32_t lines = 3;
  /// The lesson is about the colours of these very pieces, and no other swap teaches it.
  bool own_colours = false;
};

/// One run of a tutorial: the steps that all are made of, and what they leave on the screen until the end.
class Lesson : public Object {
 public:
  /// The page that says to tap a hero's card.
  static constexpr int kCastPage = 1;
  static constexpr int kNoPage = 0;

  Lesson(Weak<Battle> battle, bool with_guide) : _battle(std::move(battle)), _with_guide(with_guide) {}

  /// Opens the guide panel. The lesson ends with the routine that calls this, however that ends.
  static Ref<Lesson> Begin(Weak<Battle> battle, bool with_guide = true);
  /// Locks the board, lifts the black screens that a story left, and stops automatic play.
  static Routine ClearScreen(Weak<FightPanel> panel);

  /// Switches the automatic play off until the end, for a lesson that holds the battle for a tap: its switch says off
  /// while nothing plays, and the play goes on by itself afterwards.
  void PauseAutoPlay();
  void LockBoard() const;
  void FreeBoard() const;
  Routine FadeIn() const;
  Routine FadeOut() const;
  /// Waits for the guide panel first.
  Routine ShowPage(int page, bool anim = true);
  /// The same, and the shade comes at once.
  Routine Explain(int page, bool anim = true);

  /// The move as the board stands, which its stage deals for it: itself where it lines up what it teaches, else
  /// another swap that does; none where no swap does, and the lesson goes on without it.
  Optional<GuidedMove> OnTheBoard(const GuidedMove& move) const;
  /// The cell of a bonus piece of that size (4 or 5), there or else anywhere on the board.
  Optional<int32_t> BonusPieceAt(int32_t cell, int size) const;
  /// Lifts the cells above the shade, and allows only that move.
  void PointAt(const GuidedMove& move);
  void LightCells(const Array<int32_t>& cells) const;
  /// Rings the piece that the player is to tap, as the lessons ring a button.
  void RingCell(GridPosition cell);
  /// Lifts a card, and its glow if it has one yet, above the shade.
  void LiftHero(const Fighter& hero);
  void RaiseGlow(const Fighter& hero);
  void DropHero();

  /// Frees the board and waits until it has taken a move.
  Routine AwaitMove();
  /// Locks the board and takes the shade, the arrow and the page away until the player's next turn.
  Routine AwaitNextTurn();
  /// Until the board waits for the player's move, which a lesson that a story starts may meet in mid-turn.
  Routine AwaitTurn();
  Routine AwaitTap();
  /// Shows the card and frees the board, and waits until the hero has spent its energy.
  Routine AwaitCast(Ref<Fighter> hero);
  Routine AwaitSkillsPlayed();

  // Released and destroyed at the end.
  HeldEffect mark;
  Weak<SceneObject> copy;

  bool frees_board_at_end = false;
  bool keeps_shade_at_end = false;

 private:
  void End();
  FightPanel& Panel() const;

  Weak<Battle> _battle;
  bool _with_guide;
  int32_t _lifted_hero = 0;
  bool _resumes_auto_play = false;
  Weak<SceneObject> _glow;
};

}  // namespace dravik::fight
