#pragma once

#include "data/csv/csv_data_cache.h"
#include "data/db/tables.h"
#include "util/collections/safe_dictionary.h"

/// The configuration database: for each table of tables.h a list (`DB::HeroBaseList`), a map by id
/// (`DB::HeroBaseMap[id]`, which logs and gives null for a missing id), or both. The row classes are in data/entity/;
/// the tables of one subject are declared in data/db/tables/, for the files that need no others.
/// Rows are shared and mutable, and a reload leaves the old ones to their holders. Nothing may read the tables while
/// `InitCSV` runs, nor change a list or table that came from a cell.
namespace dravik::DB {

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
/// Empties every table, as a new process finds them.
void ForgetAll();

/// All tables, in the order in which they are requested.
std::span<const TableInfo> Tables();
bool HasCSV(std::string_view name);

}  // namespace dravik::DB
