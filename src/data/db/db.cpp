#include "data/db/db.h"

#include "data/db/area_filter.h"
#include "data/entity/all.h"
#include "util/convert/convert_utils.h"

namespace dravik::DB {

#define LISTED(Name) Array<Ref<entity::Name>> Name##List;
#define KEYED(Name) LISTED(Name) SafeDictionary<int32_t, entity::Name> Name##Map;
#define LAZY(Name) CsvDataCache<int32_t, entity::Name> Name##Map;
DRAVIK_TABLES(LISTED, KEYED, LAZY)
#undef LISTED
#undef KEYED
#undef LAZY

SafeDictionary<int32_t, entity::EquipBase> EquipBaseDic;
int ErrorCount = 0;

namespace {

template <class Row>
void FillList(Array<Ref<Row>>& list, const CSV::Lines& lines) {
  list = CSV::Deserialize<Row>(lines);
}

template <class Row>
void AddRows(ISafeDictionary& map, const Array<Ref<Row>>& rows) {
  for (const Ref<Row>& row : rows) map.Add(row->id, row);
}

template <class Row>
void FillKeyed(Array<Ref<Row>>& list, ISafeDictionary& map, const CSV::Lines& lines) {
  FillList(list, lines);
  map.Clear();
  AddRows(map, list);
}

#define TABLE(Name, fill) TableInfo{#Name, RecordTypeOf<entity::Name>, [](const CSV::Lines& lines) { fill; }},
#define LISTED(Name) TABLE(Name, FillList(Name##List, lines))
#define KEYED(Name) TABLE(Name, FillKeyed(Name##List, Name##Map, lines))
#define LAZY(Name) TABLE(Name, Name##Map.Parse(lines))
constexpr TableInfo kTables[] = {DRAVIK_TABLES(LISTED, KEYED, LAZY)};

const TableInfo* FindTable(std::string_view name) {
  const auto* table = std::ranges::find(kTables, name, &TableInfo::name);
  return table == std::end(kTables) ? nullptr : table;
}

}  // namespace

std::span<const TableInfo> Tables() { return kTables; }

bool HasCSV(std::string_view name) { return FindTable(name) != nullptr; }

void ParseAndInitCsvData(std::string_view name, std::string_view text) {
  CSV::ChangeTypeHandler = ConvertUtils::ChangeType4Csv;
  const TableInfo* table = FindTable(name);
  if (!table) return;
  CSV::Lines lines = CSV::ParseFile(text);
  FilterAreaId(lines, FilterArea());
  table->fill(lines);
}

void PostLoad() {
  EquipBaseDic.Clear();
  AddRows(EquipBaseDic, EquipDJBaseList);
  AddRows(EquipBaseDic, EquipZBBaseList);
  AddRows(EquipBaseDic, EquipSPBaseList);
}

}  // namespace dravik::DB
