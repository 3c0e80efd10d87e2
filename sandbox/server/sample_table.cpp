/*
 * Loads one CSV table into parsed lines and answers lookups by scanning them. The title line stays
 * among the lines, since Cell finds a column's place in it, and Ids starts just below it. Number
 * and Real parse what Cell finds, and Find goes through Number for each id in file order.
 */
#include "sandbox/server/sample_table.h"

#include "sandbox/content_folder.h"

namespace dravik::sandbox {

SampleTable::SampleTable(std::string_view name) {
  const std::string text = Files::ReadText(ContentFolder() / "tables" / Format("{0}.csv", name));
  for (const std::string_view line : CSV::ParseFile(text)) _lines.push_back(CSV::ParseLine(line));
}

Array<int32_t> SampleTable::Ids() const {
  Array<int32_t> ids;
  for (int i = CSV::TITLE_LINE_IDX + 1; i < _lines.size(); ++i) ids.push_back(Parse<int32_t>(_lines[i][0]));
  return ids;
}

bool SampleTable::Has(int32_t id) const {
  // Compared as text, so a cell "07" does not match id 7.
  return _lines.Any([&](const CSV::Cells& cells) { return cells[0] == ToText(id); });
}

int32_t SampleTable::Number(int32_t id, const std::string& column) const { return Parse<int32_t>(Cell(id, column)); }

float SampleTable::Real(int32_t id, const std::string& column) const { return Parse<float>(Cell(id, column)); }

int32_t SampleTable::Find(const std::vector<std::pair<std::string, int32_t>>& cells) const {
  for (const int32_t id : Ids()) {
    // An empty list of conditions matches the first row.
    if (std::ranges::all_of(cells, [&](const auto& cell) { return Number(id, cell.first) == cell.second; })) return id;
  }
  return 0;
}

const std::string& SampleTable::Cell(int32_t id, const std::string& column) const {
  const int row = _lines.FindIndex([&](const CSV::Cells& cells) { return cells[0] == ToText(id); });
  return _lines[row][_lines[CSV::TITLE_LINE_IDX].IndexOf(column)];
}

}  // namespace dravik::sandbox
