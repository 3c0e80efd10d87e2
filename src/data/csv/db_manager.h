#pragma once

#include "data/csv/csv_table.h"

namespace dravik {

/// A named set of `CsvTable`s.
struct CsvDatabase {
  std::string name;
  OrderedMap<std::string, Ref<ICsvTable>> tables;
};

/// Fills `CsvTable`s by name, and then handles all that it has filled at once.
namespace DBManager {

/// A name that the database lacks is logged.
void ParseAndInitCsv(const CsvDatabase& database, std::string_view name, std::string_view text);
inline Array<std::string> GetCsvTypes(const CsvDatabase& database) { return database.tables.Keys(); }

void ClearCache();
void LoadAll();
void DestroyAll();

}  // namespace DBManager
}  // namespace dravik
