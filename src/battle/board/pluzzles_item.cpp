/*
 * Petrifies, frees and places a piece; the guard on petrifying keeps a repeat from storing
 * `ShiHua` in `OldType` and losing the colour.
 */
#include "battle/board/pluzzles_item.h"

namespace dravik::Pluzzles {

void PluzzlesItem::SetShihua(bool petrified) {
  if (petrified && !IsShihua()) OldType = std::exchange(Type, ItemType::ShiHua);
  if (!petrified && IsShihua()) Type = OldType;
  if (view) view->SetGrey(petrified);
}

void PluzzlesItem::Assign(ItemType type, int row, int column) {
  Type = type;
  Row = row;
  Column = column;
}

}  // namespace dravik::Pluzzles
