#pragma once

// Defines a subject's tables, in its file in data/db/tables/, where its row classes are complete.

#include "data/db/table.h"

namespace dravik::DB::detail {

template <class Row>
void AddRows(ISafeDictionary& map, const Array<Ref<Row>>& rows) {
  for (const Ref<Row>& row : rows) map.Add(row->id, row);
}

/// The lines of this build's area.
CSV::Lines AreaLines(std::string_view text);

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

}  // namespace dravik::DB::detail

/// The storage of a subject's tables, and its `DB::SubjectTables()`.
#define DRAVIK_DEFINE_TABLES(Subject, TABLES)                                                                    \
  namespace dravik::DB {                                                                                         \
  TABLES(DRAVIK_DEFINE_LISTED_, DRAVIK_DEFINE_KEYED_, DRAVIK_DEFINE_LAZY_)                                       \
  std::span<const TableInfo> Subject##Tables() {                                                                 \
    static constexpr TableInfo kTables[] = {TABLES(DRAVIK_INFO_LISTED_, DRAVIK_INFO_KEYED_, DRAVIK_INFO_LAZY_)}; \
    return kTables;                                                                                              \
  }                                                                                                              \
  }                                                                                                              \
  static_assert(true)

#define DRAVIK_DEFINE_LISTED_(Name) Array<Ref<entity::Name>> Name##List;
#define DRAVIK_DEFINE_KEYED_(Name) DRAVIK_DEFINE_LISTED_(Name) SafeDictionary<int32_t, entity::Name> Name##Map;
#define DRAVIK_DEFINE_LAZY_(Name) CsvDataCache<int32_t, entity::Name> Name##Map;

#define DRAVIK_INFO_(Name, build)              \
  TableInfo{#Name, RecordTypeOf<entity::Name>, \
            [](std::string_view text) -> std::function<void()> { return detail::build; }},
#define DRAVIK_INFO_LISTED_(Name) DRAVIK_INFO_(Name, BuildList(Name##List, text))
#define DRAVIK_INFO_KEYED_(Name) DRAVIK_INFO_(Name, BuildKeyed(Name##List, Name##Map, text))
#define DRAVIK_INFO_LAZY_(Name) DRAVIK_INFO_(Name, BuildLazy(Name##Map, text))
