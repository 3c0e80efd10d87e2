#pragma once

#include "data/csv/csv.h"

/// Reads records line by line, for `CsvTable`, and writes cells. The grammar is that of `CSV`.
namespace dravik::CsvUtils {

using CSV::TITLE_LINE_IDX;

/// Converts a cell for its member. While it is null, `ConvertUtils::ChangeType4Csv` applies.
extern std::atomic<CSV::ChangeTypeDelegate> ChangeTypeHandler;

inline CSV::Cells SplitLine(std::string_view line) { return CSV::ParseLine(line); }
/// A name is cut at its first "__" after the first character, whatever follows.
CSV::Bindings ParseFields(const RecordType& type, std::string_view header);
/// A cell that does not convert is logged, and its member keeps the default.
Ref<Record> ParseObj(const CSV::Bindings& bindings, std::string_view line, const RecordType& type);

template <class Row>
Array<Ref<Row>> ParseAll(std::string_view text) {
  const CSV::Lines lines = CSV::ParseFile(text);
  const CSV::Bindings bindings = ParseFields(RecordTypeOf<Row>(), lines[TITLE_LINE_IDX]);
  Array<Ref<Row>> rows;
  for (int i = CSV::kFirstDataLine; i < lines.size(); ++i) {
    rows.push_back(Cast<Row>(ParseObj(bindings, lines[i], RecordTypeOf<Row>())));
  }
  return rows;
}

/// The text as a cell. The grammar has no escape for a backslash, so one before n, r or t does not read back.
std::string EncodeField(std::string_view text);

}  // namespace dravik::CsvUtils
