/*
 * Times the loading of a generated monster table in three ways: a bare scan of its cells, a full
 * CSV parse into records, and the database's own entry point, which takes the table's name. All
 * three take their text from MakeTable, built before the timing starts.
 */
#include <charconv>

#include "bench/support/allocations.h"
#include "data/db/db.h"
#include "data/entity/battle.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

// The record must have at least this many fields, as `first` requires it.
constexpr int kColumns = 30;

/// The first columns of the monster table: whole numbers, texts and arrays.
std::span<const FieldInfo> Columns() { return RecordTypeOf<entity::MonsterBase>().Fields().first(kColumns); }

// Writes a line with a dash, a line of column names, then the rows. The id comes first wherever
// the record declares it, so it is skipped among the other columns: row 3 starts with 3, and its
// other cells hold 21 or "name 21".
std::string MakeTable(int64_t rows) {
  std::string text = "-\nid";
  for (const FieldInfo& column : Columns()) {
    if (column.name != "id") text += Format(",{0}", column.name);
  }
  for (int row = 1; row <= rows; ++row) {
    text += Format("\n{0}", row);
    for (const FieldInfo& column : Columns()) {
      if (column.name != "id") text += Format(column.type->kind == FieldKind::kText ? ",name {0}" : ",{0}", row * 7);
    }
  }
  return text;
}

/// The yardstick: `TableLoad` should stay within four times this.
void TableBareLoop(benchmark::State& state) {
  const std::string text = MakeTable(state.range(0));
  for (auto _ : state) {
    int64_t sum = 0;
    const char* cell = text.data();
    for (const char& c : text) {
      if (c != ',' && c != '\n') continue;
      // Stays 0 where a cell does not start with a number, as from_chars leaves it untouched then.
      // The text's last cell has no separator after it and is not added.
      int32_t number = 0;
      std::from_chars(cell, &c, number);
      sum += number;
      cell = &c + 1;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(TableBareLoop)->Arg(20'000)->Unit(benchmark::kMillisecond);

void TableLoad(benchmark::State& state) {
  const std::string text = MakeTable(state.range(0));
  // Set before the first Deserialize, which turns the cells' text into field values.
  CSV::ChangeTypeHandler = ConvertUtils::ChangeType4Csv;
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(CSV::Deserialize<entity::MonsterBase>(CSV::ParseFile(text)));
}
BENCHMARK(TableLoad)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void TableLoadLazily(benchmark::State& state) {
  const std::string text = MakeTable(state.range(0));
  const AllocationCounter allocations(state);
  for (auto _ : state) DB::ParseAndInitCsvData("MonsterBase", text);
}
BENCHMARK(TableLoadLazily)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
