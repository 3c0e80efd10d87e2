#pragma once

#include "data/csv/csv_data_cache.h"
#include "data/db/tables.h"
#include "util/collections/safe_dictionary.h"

namespace dravik::entity {

#define DRAVIK_ROW(Name) struct Name;
DRAVIK_TABLES(DRAVIK_ROW, DRAVIK_ROW, DRAVIK_ROW)
#undef DRAVIK_ROW
struct EquipBase;

}  // namespace dravik::entity

/// The configuration database: for each table of tables.h a list (`DB::HeroBaseList`), a map by id
/// (`DB::HeroBaseMap[id]`, which logs and gives null for a missing id), or both. The row classes are in data/entity/.
/// Rows are shared and mutable, and a reload leaves the old ones to their holders. Nothing may read the tables while
/// `InitCSV` runs, nor change a list or table that came from a cell.
namespace dravik::DB {

#define DRAVIK_LISTED(Name) extern Array<Ref<entity::Name>> Name##List;
#define DRAVIK_KEYED(Name) DRAVIK_LISTED(Name) extern SafeDictionary<int32_t, entity::Name> Name##Map;
#define DRAVIK_LAZY(Name) extern CsvDataCache<int32_t, entity::Name> Name##Map;
DRAVIK_TABLES(DRAVIK_LISTED, DRAVIK_KEYED, DRAVIK_LAZY)
#undef DRAVIK_LISTED
#undef DRAVIK_KEYED
#undef DRAVIK_LAZY

/// Every item of the three item tables; filled by `PostLoad`.
extern SafeDictionary<int32_t, entity::EquipBase> EquipBaseDic;

/// The files that failed in the last `InitCSV`.
extern int ErrorCount;

/// Loads every table through the resource system, parsing off the main thread.
Routine InitCSV();

/// Replaces one table by the text's rows that belong to this build's area. An unknown name does nothing. It throws
/// when the rows cannot be built.
void ParseAndInitCsvData(std::string_view name, std::string_view text);
/// The same in two halves: this one builds the rows, on any thread, and the step that it gives puts them in place, on
/// the main thread, so that no reader of the tables meets one half replaced.
std::function<void()> PrepareCsvData(std::string_view name, std::string_view text);
/// Builds what is derived from several tables, once they are all loaded.
void PostLoad();

struct TableInfo {
  std::string_view name;
  const RecordType& (*row_type)();
  /// Builds the rows of a file's text, and gives the step that installs them.
  std::function<void()> (*build)(std::string_view text);

  std::string FileName() const { return Format("{0}.csv", name); }
};

/// All tables, in the order in which they are requested.
std::span<const TableInfo> Tables();
bool HasCSV(std::string_view name);

}  // namespace dravik::DB
