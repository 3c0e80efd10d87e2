/*
 * Finds what a swap, a tap, a cascade or an expiring bubble clears, without removing anything.
 * Runs are counted outward from one piece along its row and its column, and those long enough join
 * in a single match. Taps and expiring bubbles give a match of one piece with no run in it; their
 * blasts are added later by `AddBonusEffectItem`.
 */
#include "battle/board/pluzzles_array.h"
#include "battle/board/pluzzles_match_info.h"

namespace dravik::Pluzzles {
namespace {

struct Step {
  int rows;
  int columns;
};

constexpr Step kHorizontally{0, 1};
constexpr Step kVertically{1, 0};

/// How many pieces of the item's colour follow it in one direction.
int CountAlike(const PluzzlesArray& board, const PluzzlesItem& item, Step step) {
  // The count ends at the board's edge, an empty cell or another colour. Locked pieces count, and
  // a petrified start gives 0.
  for (int count = 0;; ++count) {
    const int row = item.Row + step.rows * (count + 1);
    const int column = item.Column + step.columns * (count + 1);
    if (!IsOnBoard(row, column)) return count;
    const Ref<PluzzlesItem>& next = board.Item(row, column);
    if (!next || !item.IsSameType(*next, /*ignor_lock=*/true)) return count;
  }
}

/// The item, the pieces before it from the nearest on, then those after it. Empty when they are too few.
BaseMatchInfo GetRun(const PluzzlesArray& board, const Ref<PluzzlesItem>& item, Step step) {
  const int before = CountAlike(board, *item, {-step.rows, -step.columns});
  const int after = CountAlike(board, *item, step);
  BaseMatchInfo run;
  if (before + 1 + after < PluzzlesDef::MinimumMatches) return run;

  const auto take = [&](int distance) {
    run.ItemList.push_back(board.Item(item->Row + step.rows * distance, item->Column + step.columns * distance));
  };
  run.ItemList.reserve(before + 1 + after);
  // The starting piece leads: from column 3, a run over columns 2 to 5 is listed as 3, 2, 4, 5.
  run.ItemList.push_back(item);
  for (int distance = 1; distance <= before; ++distance) take(-distance);
  for (int distance = 1; distance <= after; ++distance) take(distance);
  return run;
}

Ref<PluzzlesMatchInfo> MatchOfOne(const Ref<PluzzlesItem>& item) {
  auto match = New<PluzzlesMatchInfo>();
  match->AddObject(item);
  match->Row = item->Row;
  match->Column = item->Column;
  match->Type = GetBaseType(item->Type);
  match->Ori_Type = item->Type;
  return match;
}

}  // namespace

Ref<PluzzlesMatchInfo> PluzzlesArray::GetMatches(const Ref<PluzzlesItem>& item, OpType op_type) const {
  if (op_type == OpType::Click) return IsBonus(item->Type) || item->IsPaoPaoItem() ? MatchOfOne(item) : nullptr;

  Ref<PluzzlesMatchInfo> match;
  // Each direction must be long enough by itself; a short arm of a cross or an L is left out.
  for (const Step step : {kHorizontally, kVertically}) {
    BaseMatchInfo run = GetRun(*this, item, step);
    if (run.ItemList.empty()) continue;
    if (!match) match = New<PluzzlesMatchInfo>();
    match->AddBaseMatch(std::move(run));
  }
  if (!match) return nullptr;

  match->Type = match->Ori_Type = GetBaseType(item->Type);
  // A swap puts a coming bonus where the moved piece landed. Otherwise `CheckNewBonusInfo` picks
  // the cell if the row or column is negative.
  if (op_type == OpType::Move) {
    match->Row = item->Row;
    match->Column = item->Column;
  }
  return match;
}

Array<Ref<PluzzlesMatchInfo>> PluzzlesArray::GetMatches_Life() {
  Array<Ref<PluzzlesMatchInfo>> matches;
  for (const Ref<PluzzlesItem>& item : _shapes) {
    if (!item || !item->IsPaoPaoItem() || item->Life != 1) continue;
    // The mark stays on the piece until it is next taken from the cache.
    item->IsLifeEnd = true;
    matches.push_back(MatchOfOne(item));
  }
  return matches;
}

}  // namespace dravik::Pluzzles
