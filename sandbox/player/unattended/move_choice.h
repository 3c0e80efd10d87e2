#pragma once

#include <bitset>

#include "battle/board/pluzzles_array.h"

namespace dravik::sandbox {

/// What a sensible player sees in a move: pieces that leave strike the enemy above them, ice holds a piece back and
/// only loses a layer, a run of four or five leaves a bonus piece, and a bubble in its last round bursts by itself.
/// Answers a piece to tap, or two to swap (the first is dragged); empty when nothing on the board makes a match.
Pluzzles::ItemList ChooseMove(const Pluzzles::PluzzlesArray& board,
                              std::bitset<Pluzzles::PluzzlesArray::Columns> enemy_columns);

}  // namespace dravik::sandbox
