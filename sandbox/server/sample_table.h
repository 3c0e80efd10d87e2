#pragma once

#include "data/csv/csv.h"

namespace dravik::sandbox {

/// Reads cells of a sample table by row id and column name. The server does not share the client's `DB`.
class SampleTable {
 public:
  explicit SampleTable(std::string_view name);

  /// The ids in file order.
  Array<int32_t> Ids() const;
  bool Has(int32_t id) const;
  /// Throws for a missing row or column.
  int32_t Number(int32_t id, const std::string& column) const;
  float Real(int32_t id, const std::string& column) const;
  const std::string& Text(int32_t id, const std::string& column) const { return Cell(id, column); }
  /// The first row whose columns hold these numbers, or 0.
  int32_t Find(const std::vector<std::pair<std::string, int32_t>>& cells) const;

 private:
  const std::string& Cell(int32_t id, const std::string& column) const;

  Array<CSV::Cells> _lines;
};

}  // namespace dravik::sandbox
