#pragma once

#include <cstdint>

namespace dravik {
namespace Pluzzles {

namespace PluzzlesDef {

inline constexpr int DefaultRow = 5;
inline constexpr int DefaultColumn = 8;
inline constexpr int CellCount = DefaultRow * DefaultColumn;
inline constexpr int MinimumMatches = 3;

}  // namespace PluzzlesDef

constexpr bool IsOnBoard(int row, int column) {
  return row >= 0 && row < PluzzlesDef::DefaultRow && column >= 0 && column < PluzzlesDef::DefaultColumn;
}

}  // namespace Pluzzles

/// A board cell as the two digits "row, column", both counted from `kFirst`. `row()` and `column()` count from 0.
template <int kFirst>
struct BoardPosition {
  constexpr BoardPosition() = default;
  constexpr explicit BoardPosition(int32_t number) : code(number) {}
  constexpr BoardPosition(int row, int column) : code((row + kFirst) * 10 + column + kFirst) {}

  constexpr int row() const { return code / 10 - kFirst; }
  constexpr int column() const { return code % 10 - kFirst; }
  constexpr bool IsOnBoard() const { return Pluzzles::IsOnBoard(row(), column()); }
  constexpr bool operator==(const BoardPosition&) const = default;

  int32_t code = 0;
};

/// A cell as the records and the fight engine name it: 11 to 58.
using ZhuPosition = BoardPosition<1>;
/// A cell as the tutorials name it: 0 to 47.
using GridPosition = BoardPosition<0>;

/// A place on the battlefield as the two digits "row, column". Rows count away from the heroes and columns from 1:
/// the pieces of board column 0 fly along battlefield column 1.
struct FieldPosition {
  constexpr FieldPosition() = default;
  constexpr explicit FieldPosition(int32_t number) : code(number) {}
  constexpr FieldPosition(int row, int column) : code(row * 10 + column) {}

  constexpr int row() const { return code / 10; }
  constexpr int column() const { return code % 10; }
  constexpr bool operator==(const FieldPosition&) const = default;

  int32_t code = 0;
};

}  // namespace dravik
