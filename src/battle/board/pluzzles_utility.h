#pragma once

#include <bitset>

#include "battle/board/pluzzles_item.h"

namespace dravik::Pluzzles {

class PluzzlesArray;

/// What the battle wants of a hint. The first move that satisfies it is taken, or else the first move found.
struct HintPriority {
  /// The board columns for which the battle's `HasMonterInColumns` holds.
  std::bitset<PluzzlesDef::DefaultColumn> monster_columns;
  /// A balance test ignores the columns and wants the main hero's colour, if it has one.
  bool IsTestingFight = false;
  int MainHeroColor = 0;
};

namespace PluzzlesUtility {

/// `matchs` becomes one piece to tap, or two to swap (the first is dragged). It is empty when the board has no move.
void GetPotentialMatches(const PluzzlesArray& shapes, ItemList& matchs, const HintPriority& priority = {});

/// Also true of a piece and itself.
bool AreVerticalOrHorizontalNeighbors(const PluzzlesItem& s1, const PluzzlesItem& s2);

}  // namespace PluzzlesUtility
}  // namespace dravik::Pluzzles
