#pragma once

#include "data/csv/csv.h"
#include "sandbox/content_folder.h"
#include "util/convert/convert_utils.h"

namespace dravik::sandbox {

/// The rows of a sample table, read once. The server does not share the client's `DB`. A missing table has none.
template <class Row>
const Array<Ref<Row>>& SampleRows(std::string_view table) {
  static const Array<Ref<Row>> rows = [&] {
    const Files::Path path = ContentFolder() / "tables" / Format("{0}.csv", table);
    if (!Files::Exists(path)) return Array<Ref<Row>>{};
    CSV::ChangeTypeHandler = ConvertUtils::ChangeType4Csv;
    return CSV::Deserialize<Row>(CSV::ParseFile(Files::ReadText(path)));
  }();
  return rows;
}

}  // namespace dravik::sandbox
