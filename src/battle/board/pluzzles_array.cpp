/*
 * Moves a fixed set of pieces between the board's cells and a cache. `InitArray` makes them once;
 * removal sends a piece to the back of the cache, `Collapse` closes the gaps toward row 0, and the
 * refill takes pieces from the front. A piece's `Row` and `Column` must agree with the cell that
 * holds it, because swapping and removal find the cell through them.
 */
#include "battle/board/pluzzles_array.h"

#include "battle/board/refill.h"
#include "battle/protocol/fight_info.h"
#include "core/log/log.h"
#include "platform/host/host.h"

namespace dravik::Pluzzles {

void PluzzlesArray::ThrowOffBoard(int row, int column) {
  throw RangeError(Format("Row {0}, column {1} is off the board", row, column));
}

void PluzzlesArray::InitArray() {
  // All pieces are made anew, so a piece left in the cache would be one too many.
  _cache_list.clear();
  for (int index = 0; index < PluzzlesDef::CellCount; ++index) {
    _shapes[index] = New<PluzzlesItem>();
    _shapes[index]->Assign(ItemType::Type1, index / Columns, index % Columns);
  }
}

void PluzzlesArray::SetArrayData(const SharedArray<Ref<PackFight::PluzzlesItem>>& items) {
  if (items.size() < PluzzlesDef::CellCount) {
    throw RangeError(Format("A board needs {0} pieces, not {1}", PluzzlesDef::CellCount, items.size()));
  }
  for (int index = 0; index < PluzzlesDef::CellCount; ++index) {
    const int row = index / Columns;
    const int column = index % Columns;
    // An empty cell is logged and skipped, since `ChangeItem` writes to the piece without a null
    // check.
    if (!_shapes[index]) {
      Log::LogError("珠盘错误, row {0}， column {1}", row, column);
      continue;
    }
    const PackFight::PluzzlesItem& record = *items[index];
    // The colour must be present in the record, while a missing life or ice counts as 0. Lock and
    // `OldType` keep their values.
    ChangeItem(row, column, static_cast<ItemType>(*record.color), record.bubble_life.value_or(0),
               record.ice_layer.value_or(0));
  }
}

void PluzzlesArray::Swap(Ref<PluzzlesItem> item1, Ref<PluzzlesItem> item2) {
  std::swap(_shapes[IndexOf(item1->Row, item1->Column)], _shapes[IndexOf(item2->Row, item2->Column)]);
  std::swap(item1->Row, item2->Row);
  std::swap(item1->Column, item2->Column);
}

Ref<PluzzlesItem> PluzzlesArray::ChangeItem(int row, int column, ItemType type, int life, int ice_layer) {
  const Ref<PluzzlesItem>& item = Item(row, column);
  item->Type = type;
  item->Life = life;
  item->ice_layer = ice_layer;
  return item;
}

// Needs a piece in the cache. After `InitArray` an empty cell implies one, which is why
// `CreateItem` checks the cell first.
Ref<PluzzlesItem> PluzzlesArray::GetItemFromCache() {
  Ref<PluzzlesItem> item = _cache_list.RemoveAt(0);
  item->_active = true;
  item->IsLifeEnd = false;
  return item;
}

Ref<PluzzlesItem> PluzzlesArray::CreateItem(int row, int column, ItemType type) {
  Ref<PluzzlesItem>& cell = _shapes[IndexOf(row, column)];
  if (cell) return nullptr;
  cell = GetItemFromCache();
  cell->Assign(type, row, column);
  return cell;
}

bool PluzzlesArray::RemoveItem(Ref<PluzzlesItem> item) {
  // Two layers of ice take two calls that answer false; the third removes the piece. A piece
  // already in the cache also gives true, though nothing happens to it.
  if (item->Active() && item->ice_layer > 0) {
    --item->ice_layer;
    return false;
  }
  DoRemoveItem(std::move(item));
  return true;
}

void PluzzlesArray::DoRemoveItem(Ref<PluzzlesItem> item) {
  // A second removal must do nothing: the old cell may hold another piece by now, and the cache
  // would list this one twice.
  if (!item->Active()) return;
  // The parameter is a copy, so the piece stays reachable even if the caller passed the cell's own
  // reference, which is emptied here.
  _cache_list.push_back(std::exchange(_shapes[IndexOf(item->Row, item->Column)], nullptr));
  item->_active = false;
  if (item->view) item->view->OnRemoved();
}

void PluzzlesArray::GetItemNeighborWithoutSelf(const Ref<PluzzlesItem>& item, ItemList& list) const {
  const int r = item->Row;
  const int c = item->Column;
  for (const auto& [row, column] : {std::pair(r - 1, c), {r + 1, c}, {r, c - 1}, {r, c + 1}}) {
    if (!IsOnBoard(row, column)) continue;
    const Ref<PluzzlesItem>& neighbor = Item(row, column);
    if (neighbor && !neighbor->IsShihua()) list.push_back(neighbor);
  }
}

void PluzzlesArray::GetItemSameColumn(Ref<PluzzlesItem> item, ItemList& list) const {
  list.push_back(item);
  for (int row = 0; row < Rows; ++row) {
    const Ref<PluzzlesItem>& other = Item(row, item->Column);
    if (other && other != item) list.push_back(other);
  }
}

void PluzzlesArray::GetItemsWithType(Ref<PluzzlesItem> begin_item, ItemList& list) const {
  list.push_back(begin_item);
  for (const Ref<PluzzlesItem>& other : _shapes) {
    // Plain pieces, bubbles and bonus pieces all compare by last digit: 3, 13 and 403 match.
    // Petrified pieces stay at -9 and match no colour.
    if (other && GetBaseType(other->Type) == GetBaseType(begin_item->Type)) list.push_back(other);
  }
}

void PluzzlesArray::Collapse(Array<PluzzlesMoveInfo>& move_items) {
  move_items.clear();
  for (int column = 0; column < Columns; ++column) {
    // The next cell to fill. With pieces in rows 0, 2 and 4, row 2 moves to 1 and row 4 to 2,
    // while row 0 stays and is not reported.
    int free_row = 0;
    for (int row = 0; row < Rows; ++row) {
      Ref<PluzzlesItem>& cell = _shapes[IndexOf(row, column)];
      if (!cell) continue;
      if (row != free_row) {
        // `cell` refers to the board, not the piece, so the row and the move are written before
        // the swap leaves it empty.
        cell->Row = free_row;
        move_items.push_back({row, column, cell});
        std::swap(cell, _shapes[IndexOf(free_row, column)]);
      }
      ++free_row;
    }
  }
}

void PluzzlesArray::CreateNewItemsOnColumn(int column, ItemList& empty_items, const fight::ColorWeights& color_weights,
                                           const Ref<fight::ExtraItemRules>& rules) {
  empty_items.clear();
  for (int row = 0; row < Rows; ++row) {
    // A filled cell draws no number, which keeps the generator in step with the engine.
    if (Item(row, column)) continue;
    Ref<PluzzlesItem> item = CreateItem(row, column, static_cast<ItemType>(color_weights.Draw()));
    // `DoRemoveItem` can cache a piece that still has ice, so it is cleared before the rules may
    // add their own.
    item->ice_layer = 0;
    if (rules) rules->ApplyTo(*item);
    empty_items.push_back(std::move(item));
  }
}

std::string PluzzlesArray::GetPluzzlesDumpInfo() const { return Host::IsEditor() ? ToString() : ""; }

std::string PluzzlesArray::ToString() const {
  std::string text = "\n";
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      const Ref<PluzzlesItem>& item = Item(row, column);
      text += item ? ToText(item->Type) : " ";
      text += '\t';
    }
    text += '\n';
  }
  return text;
}

}  // namespace dravik::Pluzzles
