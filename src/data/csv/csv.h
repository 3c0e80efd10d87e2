#pragma once

#include "base/base.h"

/// Reads the comma-separated text of configuration tables and story scripts into records. Line 0 is free, line 1
/// names the members, and every later line is one record. Cells may be quoted, with "" for a quote; \n, \r and \t
/// stand for those characters everywhere; nothing is trimmed. Threads may parse different texts at once.
namespace dravik::CSV {

inline constexpr int TITLE_LINE_IDX = 1;
inline constexpr int kFirstDataLine = TITLE_LINE_IDX + 1;

/// Views into a text that the caller keeps.
using Lines = Array<std::string_view>;
using Cells = Array<std::string>;
/// The member of each column; null for a column that names none.
using Bindings = Array<const FieldInfo*>;
using Rows = Array<Ref<Record>>;

/// Stores a cell in the variable of type `type` at `field`.
using ChangeTypeDelegate = void (*)(std::string_view cell, const FieldType& type, void* field);
/// Builds a record from a line's cells, in place of binding and conversion.
using ParseLineDelegate = std::function<Ref<Record>(const Cells& cells)>;

/// Converts a cell for its member. While it is null, the standard conversion from text applies.
extern std::atomic<ChangeTypeDelegate> ChangeTypeHandler;

/// The text's lines, without the empty ones.
Lines ParseFile(std::string_view text);
/// An empty line has no cells.
Cells ParseLine(std::string_view line);
/// The same into a list whose memory is used again.
void ParseLine(std::string_view line, Cells& cells);
/// The rows of a whole text, in which a quoted cell may span lines.
Array<Cells> PaseAll(std::string_view text);

/// The member for a column's name; null, with a warning, when there is none.
const FieldInfo* BindColumn(const RecordType& type, std::string_view name);
/// A remark at the end of a name, as in "hp__note", is cut off.
Bindings ParseHeader(const RecordType& type, const Cells& header);
/// A cell that does not convert is logged, and its member keeps the default.
Ref<Record> ParseObj(const Bindings& bindings, const Cells& cells, const RecordType& type);

/// Told of a cell that does not convert; its member keeps the default.
using CellErrorDelegate = void (*)(const RecordType& type, const FieldInfo& field, std::string_view cell,
                                   const Error& error);
/// A record of the bound cells, each stored by `convert`. The two readers of records differ only in these two.
Ref<Record> FillRecord(const Bindings& bindings, const Cells& cells, const RecordType& type, ChangeTypeDelegate convert,
                       CellErrorDelegate on_error);

Rows Deserialize(std::string_view text, const RecordType& type, const ParseLineDelegate& build_row = nullptr);
Rows Deserialize(const Lines& lines, const RecordType& type, const ParseLineDelegate& build_row = nullptr);

/// Takes a text or its lines.
template <class Row, class Source>
Array<Ref<Row>> Deserialize(const Source& source) {
  Array<Ref<Row>> rows;
  for (const Ref<Record>& row : Deserialize(source, RecordTypeOf<Row>())) rows.push_back(static_cast<Row*>(row.get()));
  return rows;
}

/// The raw text before a line's first comma, which keys the lazy tables; empty when there is no comma.
std::string_view KeyCell(std::string_view line);

}  // namespace dravik::CSV
