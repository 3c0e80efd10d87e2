/*
 * Joins three item tables into one map by id, built at the first lookup and kept. ItemOf searches
 * it and IsPiece judges the row found, while PieceRows keeps its table's own order, which the map,
 * sorted by id, loses.
 */
#include "sandbox/server/game/tables/items.h"

#include "data/defs/equip_defs.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

namespace {

template <class Row>
Array<Ref<entity::EquipBase>> Read(std::string_view name) {
  Array<Ref<entity::EquipBase>> rows;
  for (const auto& row : SampleRows<Row>(name)) rows.push_back(row);
  return rows;
}

const std::map<int32_t, Ref<entity::EquipBase>>& Items() {
  static const std::map<int32_t, Ref<entity::EquipBase>> items = [] {
    std::map<int32_t, Ref<entity::EquipBase>> rows;
    // Should tables share an id, the one read later wins: EquipSPBase over the pieces, and the
    // pieces over EquipDJBase.
    for (const auto& row : Read<entity::EquipDJBase>("EquipDJBase")) rows[row->id] = row;
    for (const auto& row : PieceRows()) rows[row->id] = row;
    for (const auto& row : Read<entity::EquipSPBase>("EquipSPBase")) rows[row->id] = row;
    return rows;
  }();
  return items;
}

}  // namespace

const Array<Ref<entity::EquipBase>>& PieceRows() {
  static const Array<Ref<entity::EquipBase>> rows = Read<entity::EquipZBBase>("EquipZBBase");
  return rows;
}

Ref<entity::EquipBase> ItemOf(int32_t equip_id) {
  const auto found = Items().find(equip_id);
  return found == Items().end() ? nullptr : found->second;
}

bool IsPiece(int32_t equip_id) {
  const Ref<entity::EquipBase> row = ItemOf(equip_id);
  // Judged by the sort id, both bounds included, not by the table; an unknown id has no row and is
  // no piece.
  return row && row->equip_sort_id >= EquipDefs::EQUIP_SORT_ID_ZB_BEG &&
         row->equip_sort_id <= EquipDefs::EQUIP_SORT_ID_ZB_END;
}

}  // namespace dravik::sandbox
