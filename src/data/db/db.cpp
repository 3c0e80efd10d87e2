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
void AddRows(ISafeDictionary& map, const Array<Ref<Row>>& rows) {
  for (const Ref<Row>& row : rows) map.Add(row->id, row);
}

/// The lines of this build's area.
CSV::Lines AreaLines(std::string_view text) {
  CSV::Lines lines = CSV::ParseFile(text);
  FilterAreaId(lines, FilterArea());
  return lines;
}

template <class Row>
std::function<void()> BuildList(Array<Ref<Row>>& list, std::string_view text) {
  return [&list, rows = CSV::Deserialize<Row>(AreaLines(text))]() mutable { list = std::move(rows); };
}

template <class Row>
std::function<void()> BuildKeyed(Array<Ref<Row>>& list, SafeDictionary<int32_t, Row>& map, std::string_view text) {
  Array<Ref<Row>> rows = CSV::Deserialize<Row>(AreaLines(text));
  SafeDictionary<int32_t, Row> keyed;
  AddRows(keyed, rows);
  return [&list, &map, rows = std::move(rows), keyed = std::move(keyed)]() mutable {
    list = std::move(rows);
    map = std::move(keyed);
  };
}

/// A lazy table keeps the lines of its own copy of the text. Taking them in is little work, and a trial here finds the
/// keys that do not convert.
template <class Row>
std::function<void()> BuildLazy(CsvDataCache<int32_t, Row>& map, std::string_view text) {
  auto kept = std::make_shared<const std::string>(text);
  CSV::Lines lines = AreaLines(*kept);
  CsvDataCache<int32_t, Row>().Parse(lines);
  return [&map, kept, lines = std::move(lines)] { map.Parse(lines); };
}

#define TABLE(Name, build) \
  TableInfo{#Name, RecordTypeOf<entity::Name>, [](std::string_view text) -> std::function<void()> { return build; }},
#define LISTED(Name) TABLE(Name, BuildList(Name##List, text))
#define KEYED(Name) TABLE(Name, BuildKeyed(Name##List, Name##Map, text))
#define LAZY(Name) TABLE(Name, BuildLazy(Name##Map, text))
constexpr TableInfo kTables[] = {DRAVIK_TABLES(LISTED, KEYED, LAZY)};

const TableInfo* FindTable(std::string_view name) {
  const auto* table = std::ranges::find(kTables, name, &TableInfo::name);
  return table == std::end(kTables) ? nullptr : table;
}

}  // namespace

std::span<const TableInfo> Tables() { return kTables; }

bool HasCSV(std::string_view name) { return FindTable(name) != nullptr; }

void ParseAndInitCsvData(std::string_view name, std::string_view text) { PrepareCsvData(name, text)(); }

std::function<void()> PrepareCsvData(std::string_view name, std::string_view text) {
  CSV::ChangeTypeHandler = ConvertUtils::ChangeType4Csv;
  const TableInfo* table = FindTable(name);
  return table ? table->build(text) : [] {};
}

void PostLoad() {
  EquipBaseDic.Clear();
  AddRows(EquipBaseDic, EquipDJBaseList);
  AddRows(EquipBaseDic, EquipZBBaseList);
  AddRows(EquipBaseDic, EquipSPBaseList);
}

}  // namespace dravik::DB
