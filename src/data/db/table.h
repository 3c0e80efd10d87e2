#pragma once

#include "data/csv/csv_data_cache.h"
#include "util/collections/safe_dictionary.h"

namespace dravik::DB {

struct TableInfo {
  std::string_view name;
  const RecordType& (*row_type)();
  /// Builds the rows of a file's text, and gives the step that installs them.
  std::function<void()> (*build)(std::string_view text);

  std::string FileName() const { return Format("{0}.csv", name); }
};

}  // namespace dravik::DB

/// Declares, in a subject's header, the row classes and the tables of its list (see tables.h), and `DB::NameTables()`,
/// the subject's tables in the order of the list.
#define DRAVIK_DECLARE_TABLES(Subject, TABLES)                                \
  namespace dravik::entity {                                                  \
  TABLES(DRAVIK_DECLARE_ROW_, DRAVIK_DECLARE_ROW_, DRAVIK_DECLARE_ROW_)       \
  }                                                                           \
  namespace dravik::DB {                                                      \
  TABLES(DRAVIK_DECLARE_LISTED_, DRAVIK_DECLARE_KEYED_, DRAVIK_DECLARE_LAZY_) \
  std::span<const TableInfo> Subject##Tables();                               \
  }                                                                           \
  static_assert(true)

#define DRAVIK_DECLARE_ROW_(Name) struct Name;
#define DRAVIK_DECLARE_LISTED_(Name) extern Array<Ref<entity::Name>> Name##List;
#define DRAVIK_DECLARE_KEYED_(Name) DRAVIK_DECLARE_LISTED_(Name) extern SafeDictionary<int32_t, entity::Name> Name##Map;
#define DRAVIK_DECLARE_LAZY_(Name) extern CsvDataCache<int32_t, entity::Name> Name##Map;
