/*
 * Binds and fills records for the line-based tables. It shares the scanner and the filling loop
 * with `CSV`, but has its own converter hook, remark rule and error report.
 */
#include "data/csv/csv_utils.h"

#include "core/log/log.h"
#include "util/convert/convert_utils.h"
#include "util/text/string_utils.h"

namespace dravik::CsvUtils {

std::atomic<CSV::ChangeTypeDelegate> ChangeTypeHandler = nullptr;

CSV::Bindings ParseFields(const RecordType& type, std::string_view header) {
  CSV::Bindings bindings;
  for (const std::string& name : SplitLine(header)) {
    // The search starts at 1, so "__id" keeps its whole name. "hp__" becomes "hp", which the
    // header parser of `CSV` would leave alone.
    bindings.push_back(CSV::BindColumn(type, name.substr(0, name.find("__", 1))));
  }
  return bindings;
}

Ref<Record> ParseObj(const CSV::Bindings& bindings, std::string_view line, const RecordType& type) {
  CSV::ChangeTypeDelegate convert = ChangeTypeHandler;
  if (!convert) convert = ConvertUtils::ChangeType4Csv;
  return CSV::FillRecord(
      bindings, SplitLine(line), type, convert,
      [](const RecordType& row_type, const FieldInfo& field, std::string_view cell, const Error& error) {
    ReportException(error);
    Log::LogError("CsvUtils.ParseObj error! type:{0}, fi:{1}, FieldType:{2}, col_str:\"{3}\"\nerr:{4}", row_type.Name(),
                  field.name, field.type->name, cell, error);
  });
}

std::string EncodeField(std::string_view text) {
  std::string cell = StringUtils::EncodeRnt(text);
  // Only a quote or a comma calls for quoting here: a,"b" becomes "a,""b""".
  if (cell.find_first_of("\",") == cell.npos) return cell;
  return '"' + Replace(cell, "\"", "\"\"") + '"';
}

}  // namespace dravik::CsvUtils
