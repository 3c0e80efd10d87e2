#include "battle/board/pluzzles_utility.h"

#include "battle/board/pluzzles_array.h"

namespace dravik::Pluzzles::PluzzlesUtility {
namespace {

struct Offset {
  int row;
  int column;
};

/// Seen from one piece: if the two `alike` pieces have its colour, swapping `first` and `second` makes a run.
struct Shape {
  Offset alike[2];
  Offset first;
  Offset second;
};

/// The second shape is tried only where the first does not apply.
using Pattern = std::array<Shape, 2>;

// clang-format off
constexpr Pattern kPatterns[] = {
  //  alike               first     second      alike               first     second
  {{{{{0, 1}, {-1, -1}},  {0, -1},  {-1, -1}},  {{{0, 1}, {1, -1}},  {0, -1},  {1, -1}}}},  // CheckHorizontal1
  {{{{{0, 1}, {-1, 2}},   {0, 2},   {-1, 2}},   {{{0, 1}, {1, 2}},   {0, 2},   {1, 2}}}},   // CheckHorizontal2
  {{{{{0, 1}, {0, 3}},    {0, 2},   {0, 3}},    {{{0, 1}, {0, -2}},  {0, -1},  {0, -2}}}},  // CheckHorizontal3
  {{{{{0, 2}, {-1, 1}},   {-1, 1},  {0, 1}},    {{{0, 2}, {1, 1}},   {0, 1},   {1, 1}}}},   // CheckHorizontal4
  {{{{{1, 0}, {-1, -1}},  {-1, 0},  {-1, -1}},  {{{1, 0}, {-1, 1}},  {-1, 0},  {-1, 1}}}},  // CheckVertical1
  {{{{{1, 0}, {2, -1}},   {2, 0},   {2, -1}},   {{{1, 0}, {2, 1}},   {2, 0},   {2, 1}}}},   // CheckVertical2
  {{{{{1, 0}, {3, 0}},    {2, 0},   {3, 0}},    {{{1, 0}, {-2, 0}},  {-1, 0},  {-2, 0}}}},  // CheckVertical3
  {{{{{2, 0}, {1, 1}},    {1, 0},   {1, 1}},    {{{2, 0}, {1, -1}},  {1, -1},  {1, 0}}}},   // CheckVertical4
};
// clang-format on

PluzzlesItem* Beside(const PluzzlesArray& shapes, const PluzzlesItem& item, Offset offset) {
  const int row = item.Row + offset.row;
  const int column = item.Column + offset.column;
  return IsOnBoard(row, column) ? shapes.Item(row, column).get() : nullptr;
}

const Shape* FindShape(const PluzzlesArray& shapes, const PluzzlesItem& item, const Pattern& pattern) {
  const auto is_alike = [&](Offset offset) {
    const PluzzlesItem* other = Beside(shapes, item, offset);
    return other && item.IsSameType(*other);
  };
  for (const Shape& shape : pattern) {
    if (std::ranges::all_of(shape.alike, is_alike)) return &shape;
  }
  return nullptr;
}

/// Keeps the candidate if it is the wanted one, which ends the search, or the first one.
bool CheckMatchPrioriy(ItemType type, ItemList& matchs, std::initializer_list<Ref<PluzzlesItem>> candidate,
                       const HintPriority& priority) {
  const bool wanted =
      priority.IsTestingFight
          ? ToInt(GetBaseType(type)) == priority.MainHeroColor
          : std::ranges::any_of(candidate, [&](const auto& item) { return priority.monster_columns[item->Column]; });
  if (wanted || matchs.empty()) {
    matchs.clear();
    matchs.Append(candidate);
  }
  return wanted;
}

}  // namespace

void GetPotentialMatches(const PluzzlesArray& shapes, ItemList& matchs, const HintPriority& priority) {
  matchs.clear();
  for (const Ref<PluzzlesItem>& item : shapes.Cells()) {
    if (IsBonus(item->Type) && !item->IsLock && CheckMatchPrioriy(item->Type, matchs, {item}, priority)) return;
  }
  for (const Ref<PluzzlesItem>& item : shapes.Cells()) {
    for (const Pattern& pattern : kPatterns) {
      const Shape* shape = FindShape(shapes, *item, pattern);
      if (!shape) continue;
      const Ref first = Beside(shapes, *item, shape->first);
      const Ref second = Beside(shapes, *item, shape->second);
      if (CheckMatchPrioriy(item->Type, matchs, {first, second}, priority)) return;
    }
  }
  for (const Ref<PluzzlesItem>& item : shapes.Cells()) {
    if (matchs.empty() && item->IsPaoPaoItem() && !item->IsLock) matchs.push_back(item);
  }
}

bool AreVerticalOrHorizontalNeighbors(const PluzzlesItem& s1, const PluzzlesItem& s2) {
  return std::abs(s1.Row - s2.Row) + std::abs(s1.Column - s2.Column) <= 1;
}

}  // namespace dravik::Pluzzles::PluzzlesUtility
