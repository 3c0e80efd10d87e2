#pragma once

#include "data/csv/csv.h"

/// One set of table files serves all areas of the world: a line may name those it is for.
namespace dravik::DB {

/// This build's area, fixed when it is first asked for.
const std::string& FilterArea();
/// Lets the next `FilterArea` fix the area again, as in a new process.
void ForgetFilterArea();

/// Whether the line's raw second cell is empty or lists the area among its "|"-separated pieces.
bool IsMatchAreaId(std::string_view line, std::string_view area_id);
/// Removes the data lines of other areas, if the header mentions "world_area_id".
void FilterAreaId(CSV::Lines& lines, std::string_view area_id);

/// Appends a listing of the lines; with `output`, the whole text goes to the error log.
void DumpCsv(std::string& text, std::string_view title, const CSV::Lines& lines, bool output);

}  // namespace dravik::DB
