#include "data/db/db.h"

#include "data/db/area_filter.h"
#include "data/db/table_define.h"
#include "data/entity/equip.h"
#include "util/convert/convert_utils.h"

namespace dravik::DB {

SafeDictionary<int32_t, entity::EquipBase> EquipBaseDic;
int ErrorCount = 0;

CSV::Lines detail::AreaLines(std::string_view text) {
  CSV::Lines lines = CSV::ParseFile(text);
  FilterAreaId(lines, FilterArea());
  return lines;
}

namespace {

/// The tables of all subjects, gathered once.
const std::vector<TableInfo>& AllTables() {
  static const std::vector<TableInfo> tables = [] {
    std::vector<TableInfo> all;
#define SUBJECT(Name) std::ranges::copy(Name##Tables(), std::back_inserter(all));
    DRAVIK_TABLE_SUBJECTS(SUBJECT)
#undef SUBJECT
    return all;
  }();
  return tables;
}

const TableInfo* FindTable(std::string_view name) {
  const std::vector<TableInfo>& tables = AllTables();
  const auto table = std::ranges::find(tables, name, &TableInfo::name);
  return table == tables.end() ? nullptr : &*table;
}

}  // namespace

std::span<const TableInfo> Tables() { return AllTables(); }

bool HasCSV(std::string_view name) { return FindTable(name) != nullptr; }

void ParseAndInitCsvData(std::string_view name, std::string_view text) { PrepareCsvData(name, text)(); }

std::function<void()> PrepareCsvData(std::string_view name, std::string_view text) {
  CSV::ChangeTypeHandler = ConvertUtils::ChangeType4Csv;
  const TableInfo* table = FindTable(name);
  return table ? table->build(text) : [] {};
}

// After every load, not only the first: the map holds the rows of the three lists, and a reload that kept the first
// load's rows would answer with items that the lists no longer have.
void PostLoad() {
  EquipBaseDic.Clear();
  detail::AddRows(EquipBaseDic, EquipDJBaseList);
  detail::AddRows(EquipBaseDic, EquipZBBaseList);
  detail::AddRows(EquipBaseDic, EquipSPBaseList);
}

void ForgetAll() {
  for (const TableInfo& table : AllTables()) table.build("")();
  PostLoad();
  ErrorCount = 0;
}

}  // namespace dravik::DB
