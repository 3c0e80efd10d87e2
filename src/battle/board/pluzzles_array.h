#pragma once

#include <array>

#include "battle/board/pluzzles_item.h"

namespace dravik::PackFight {
struct PluzzlesItem;
}

namespace dravik::fight {
class ColorWeights;
class ExtraItemRules;
}  // namespace dravik::fight

namespace dravik::Pluzzles {

class PluzzlesMatchInfo;

/// What starts a search for matches: a swap, a tap or a cascade.
enum class OpType { Move, Click, Auto };

/// The match-three board. Row 0 is at the top: pieces close up toward it, and new ones enter from beyond row 4.
/// Each of the 40 pieces is either in its cell or in the cache. A cell off the board throws `RangeError`.
class PluzzlesArray : public Object {
 public:
  static constexpr int Rows = PluzzlesDef::DefaultRow;
  static constexpr int Columns = PluzzlesDef::DefaultColumn;

  /// Makes the pieces, all of `Type1`.
  void InitArray();
  /// Rewrites a full board from records listed row by row. Too short a list throws and changes nothing.
  void SetArrayData(const SharedArray<Ref<PackFight::PluzzlesItem>>& items);

  /// Null between a removal and the refill.
  const Ref<PluzzlesItem>& Item(int row, int column) const { return _shapes[IndexOf(row, column)]; }
  const Ref<PluzzlesItem>& GetItemByPostion(ZhuPosition pos) const { return Item(pos.row(), pos.column()); }
  /// Every cell, row by row.
  std::span<const Ref<PluzzlesItem>> Cells() const { return _shapes; }

  void Swap(Ref<PluzzlesItem> item1, Ref<PluzzlesItem> item2);
  Ref<PluzzlesItem> ChangeItem(int row, int column, ItemType type, int life, int ice_layer);
  /// Puts the longest-cached piece into the cell, with the life, ice and lock it last had. Null if the cell is taken.
  Ref<PluzzlesItem> CreateItem(int row, int column, ItemType type);
  /// An iced piece loses a layer instead, and the answer is false.
  bool RemoveItem(Ref<PluzzlesItem> item);
  /// The piece keeps its type and its last cell's numbers.
  void DoRemoveItem(Ref<PluzzlesItem> item);

  // These three append to the list.
  /// Above, below, left, right; without petrified pieces.
  void GetItemNeighborWithoutSelf(const Ref<PluzzlesItem>& item, ItemList& list) const;
  /// The piece, then the rest of its column.
  void GetItemSameColumn(Ref<PluzzlesItem> item, ItemList& list) const;
  /// The piece, then every piece of its colour, itself among them.
  void GetItemsWithType(Ref<PluzzlesItem> begin_item, ItemList& list) const;

  /// The runs through the piece or, for a click, the bonus piece or bubble alone. Null without a match.
  Ref<PluzzlesMatchInfo> GetMatches(const Ref<PluzzlesItem>& item, OpType op_type) const;
  /// One match for each bubble in its last round, which is marked `IsLifeEnd`.
  Array<Ref<PluzzlesMatchInfo>> GetMatches_Life();

  /// Closes the gaps; `move_items` becomes the moves, by column and then by row.
  void Collapse(Array<PluzzlesMoveInfo>& move_items);
  /// Fills the column's empty cells from the seeded generator; `empty_items` becomes the new pieces, by row.
  /// The engine draws the same numbers, so columns must be refilled from left to right.
  void CreateNewItemsOnColumn(int column, ItemList& empty_items, const fight::ColorWeights& color_weights,
                              const Ref<fight::ExtraItemRules>& rules);

  /// The types as text for the board log; empty outside the editor.
  std::string GetPluzzlesDumpInfo() const;
  std::string ToString() const override;

 private:
  [[noreturn]] static void ThrowOffBoard(int row, int column);
  static int IndexOf(int row, int column) {
    if (!IsOnBoard(row, column)) ThrowOffBoard(row, column);
    return row * Columns + column;
  }
  Ref<PluzzlesItem> GetItemFromCache();

  std::array<Ref<PluzzlesItem>, PluzzlesDef::CellCount> _shapes;
  ItemList _cache_list;  // Oldest first.
};

}  // namespace dravik::Pluzzles
