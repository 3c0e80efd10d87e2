/*
 * Fills tables by name and remembers them in one list, through which the bulk calls reach tables
 * of any row type.
 */
#include "data/csv/db_manager.h"

namespace dravik::DBManager {
namespace {

Array<Ref<ICsvTable>> g_csv_list;

}  // namespace

void ParseAndInitCsv(const CsvDatabase& database, std::string_view name, std::string_view text) {
  const Ref<ICsvTable> table = database.tables.Get(name);
  if (!table) return HostLog::Error(Format("ParseAndInitCsv, cant find type {0}.{1}", database.name, name));
  table->Parse(CSV::ParseFile(text));
  // Reached only when parsing did not throw; refilling a table does not list it twice.
  if (!g_csv_list.Contains(table)) g_csv_list.push_back(table);
}

void ClearCache() {
  for (const auto& table : g_csv_list) table->ClearCache();
}

void LoadAll() {
  for (const auto& table : g_csv_list) table->LoadAll();
}

void DestroyAll() {
  for (const auto& table : g_csv_list) table->Destroy();
}

}  // namespace dravik::DBManager
