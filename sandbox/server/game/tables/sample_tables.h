#pragma once

// The client's sample tables as the sandbox reads them, for the few numbers that a reply must agree with: what a
// growth costs, what a claim gives.

#include "data/csv/csv_utils.h"
#include "sandbox/content_folder.h"

namespace dravik::sandbox {

/// The rows of "tables/<name>.csv", read once: its first line is free text, the second names the columns.
template <class Row>
const Array<Ref<Row>>& SampleRows(std::string_view name) {
  static const Array<Ref<Row>> rows =
      CsvUtils::ParseAll<Row>(Files::ReadText(ContentFolder() / Format("tables/{0}.csv", name)));
  return rows;
}

/// The first row that passes the test, or null.
template <class Row, class Test>
Ref<Row> FindSampleRow(std::string_view name, Test test) {
  return SampleRows<Row>(name).Find(test);
}

}  // namespace dravik::sandbox
