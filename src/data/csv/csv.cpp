/*
 * Cuts text into cells with one small scanner and stores the cells in records through column
 * bindings. A header row becomes a list with one member or null for each column, and each data row
 * is then matched to it by position. Text can come whole, where the scanner itself finds the row
 * ends and quoted cells may span lines, or as lines split beforehand, where a break inside quotes
 * has already cut the cell. A row builder, when given, replaces both binding and conversion.
 */
#include "data/csv/csv.h"

#include <utility>

#include "core/log/log.h"

namespace dravik::CSV {
namespace {

/// The characters that end a run of plain text: the escape character and what ends the section.
using Stops = std::array<bool, 256>;

constexpr Stops MakeStops(std::string_view ends) {
  Stops stops{};
  stops['\\'] = true;
  // The cast keeps the bytes of UTF-8 text above 127 from becoming negative indices where char is
  // signed.
  for (const char c : ends) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}

constexpr Stops kQuotedStops = MakeStops("\"");
constexpr Stops kLineStops = MakeStops(",");
constexpr Stops kRowStops = MakeStops(",\r\n");

/// Cuts a text into rows of cells.
class RowReader {
 public:
  // With `kAreText` a row runs to the end of the text, for lines that are already split.
  enum class Breaks { kAreText, kEndRows };

  RowReader(std::string_view text, Breaks breaks)
      : _text(text), _cell_stops(breaks == Breaks::kEndRows ? kRowStops : kLineStops) {}

  bool AtEnd() const { return _pos >= _text.size(); }

  // Overwrites the strings already in `cells` and trims the list at the end, so a caller that
  // passes the same list again reuses its memory.
  void ReadRow(Cells& cells) {
    int count = 0;
    do {
      if (count == cells.size()) cells.emplace_back();
      ReadCell(cells[count++]);
    } while (Take(','));

    if (!AtEnd()) {
      // A cell stops at a comma, a break or the end, and the loop has used up the commas, so this
      // is a break. "\r\n" counts as one.
      ++_pos;
      Take('\n');
    } else if (count == 1 && cells[0].empty()) {
      count = 0;
    }
    cells.resize(count);
  }

 private:
  bool Take(char c) {
    if (AtEnd() || _text[_pos] != c) return false;
    ++_pos;
    return true;
  }

  // Quotes may enclose just the start of a cell: "a"b reads as ab. A quote that is never closed
  // takes in the rest of the text.
  void ReadCell(std::string& cell) {
    cell.clear();
    if (Take('"')) {
      while (true) {
        ReadUntil(cell, kQuotedStops);
        // The first quote may close the section; a second one right behind it makes the pair a
        // literal quote, and the section goes on.
        if (!Take('"') || !Take('"')) break;
        cell += '"';
      }
    }
    ReadUntil(cell, _cell_stops);
  }

  /// Reads up to a stop other than the escape character.
  void ReadUntil(std::string& cell, const Stops& stops) {
    while (true) {
      size_t end = _pos;
      while (end < _text.size() && !stops[static_cast<unsigned char>(_text[end])]) ++end;
      cell.append(_text.data() + _pos, end - _pos);
      _pos = end;
      if (!Take('\\')) return;
      // A backslash before another character stays, and that character is scanned afresh. Two
      // backslashes and an n therefore give a backslash and a line break.
      cell += Take('n') ? '\n' : Take('r') ? '\r' : Take('t') ? '\t' : '\\';
    }
  }

  std::string_view _text;
  const Stops& _cell_stops;
  size_t _pos = 0;
};

/// A remark is "__" and one or more word characters, up to the name's end.
std::string_view WithoutRemark(std::string_view name) {
  // Bytes from 0x80 up belong to UTF-8 characters, so letters beyond ASCII count as word
  // characters.
  const auto is_word = [](unsigned char c) { return c >= 0x80 || c == '_' || std::isalnum(c); };
  size_t last_word = name.size();
  while (last_word > 0 && is_word(name[last_word - 1])) --last_word;
  // Searches only the run of word characters at the end. "hp__note" becomes "hp", while "hp__"
  // stays whole because nothing follows the underscores.
  const size_t remark = name.find("__", last_word);
  return remark != name.npos && remark + 2 < name.size() ? name.substr(0, remark) : name;
}

void ConvertPlainly(std::string_view cell, const FieldType& type, void* field) { type.set(field, cell); }

/// `cells_of(index)` gives the cells of one of `line_count` lines.
Rows BuildRows(int line_count, auto cells_of, const RecordType& type, const ParseLineDelegate& build_row) {
  Rows rows;
  if (line_count <= kFirstDataLine) return rows;
  rows.reserve(line_count - kFirstDataLine);

  // The bindings point to members and not to cells, so the next `cells_of` call may overwrite the
  // header's cells.
  const Bindings bindings = build_row ? Bindings() : ParseHeader(type, cells_of(TITLE_LINE_IDX));
  for (int i = kFirstDataLine; i < line_count; ++i) {
    const Cells& cells = cells_of(i);
    if (build_row) {
      rows.push_back(build_row(cells));
    } else if (!cells.empty()) {
      rows.push_back(ParseObj(bindings, cells, type));
    }
  }
  return rows;
}

}  // namespace

std::atomic<ChangeTypeDelegate> ChangeTypeHandler = nullptr;

Lines ParseFile(std::string_view text) {
  Lines lines;
  size_t next_cr = text.find('\r');
  size_t next_lf = text.find('\n');
  for (size_t start = 0; start < text.size();) {
    // Each break is searched for again only once the walk has passed it, which keeps the whole
    // split linear. When none is left, npos is never below `start`, and the search stops for good.
    if (next_cr < start) next_cr = text.find('\r', start);
    if (next_lf < start) next_lf = text.find('\n', start);
    const size_t end = std::min({next_cr, next_lf, text.size()});
    // In "a\r\nb" the piece between the two break characters is empty and is dropped here, leaving
    // "a" and "b".
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

Cells ParseLine(std::string_view line) {
  Cells cells;
  ParseLine(line, cells);
  return cells;
}

void ParseLine(std::string_view line, Cells& cells) { RowReader(line, RowReader::Breaks::kAreText).ReadRow(cells); }

Array<Cells> PaseAll(std::string_view text) {
  Array<Cells> rows;
  for (RowReader reader(text, RowReader::Breaks::kEndRows); !reader.AtEnd();) {
    Cells cells;
    reader.ReadRow(cells);
    if (!cells.empty()) rows.push_back(std::move(cells));
  }
  return rows;
}

const FieldInfo* BindColumn(const RecordType& type, std::string_view name) {
  const FieldInfo* field = type.FindField(name);
  if (!field) HostLog::Warning(Format("Warning: type {0} lost field \"{1}\"", type.Name(), name));
  return field;
}

Bindings ParseHeader(const RecordType& type, const Cells& header) {
  Bindings bindings;
  // Unknown columns are kept as nulls, since dropping them would shift the later columns onto the
  // wrong cells.
  for (const std::string& name : header) bindings.push_back(BindColumn(type, WithoutRemark(name)));
  return bindings;
}

Ref<Record> ParseObj(const Bindings& bindings, const Cells& cells, const RecordType& type) {
  // Loaded once, so the null test and the whole row use the same converter even if another thread
  // replaces it.
  const ChangeTypeDelegate handler = ChangeTypeHandler;
  return FillRecord(bindings, cells, type, handler ? handler : ConvertPlainly,
                    [](const RecordType& row_type, const FieldInfo& field, std::string_view cell, const Error& error) {
    Log::LogError("CSV.ParseObj error! obj_type:{0}, field:{1}, fileType:{2}, value:{3}, msg:{4}", row_type.Name(),
                  field.name, field.type->name, cell, error);
    ReportException(error);
  });
}

Ref<Record> FillRecord(const Bindings& bindings, const Cells& cells, const RecordType& type, ChangeTypeDelegate convert,
                       CellErrorDelegate on_error) {
  Ref<Record> record = type.Create();
  // A cell that does not convert costs only itself: the column stays bound for the rows after it. Unbinding it, as
  // once was done, left every later row of the table at the default, a 'true' read as false after one stray '1'.
  const int columns = std::min(bindings.size(), cells.size());
  for (int i = 0; i < columns; ++i) {
    const FieldInfo* field = bindings[i];
    if (!field) continue;
    try {
      convert(cells[i], *field->type, field->In(*record));
    } catch (const Error& error) {
      on_error(type, *field, cells[i], error);
    }
  }
  return record;
}

Rows Deserialize(std::string_view text, const RecordType& type, const ParseLineDelegate& build_row) {
  // Row by row into one set of cells: a table of every row's cells, built and freed, doubled the text's memory.
  RowReader reader(text, RowReader::Breaks::kEndRows);
  Cells cells;
  const auto next_row = [&] {
    while (!reader.AtEnd()) {
      reader.ReadRow(cells);
      if (!cells.empty()) return true;
    }
    return false;
  };
  Rows rows;
  for (int line = 0; line < kFirstDataLine; ++line) {
    // After two passes `cells` holds the header row. A text with fewer rows gives no records.
    if (!next_row()) return rows;
  }
  const Cells header = std::exchange(cells, Cells());
  Optional<Bindings> bindings;
  while (next_row()) {
    if (build_row) {
      rows.push_back(build_row(cells));
      continue;
    }
    // Bound at the first data row, so a table without data, or one with its own builder, causes no
    // warnings about unknown columns.
    if (!bindings) bindings = ParseHeader(type, header);
    rows.push_back(ParseObj(*bindings, cells, type));
  }
  return rows;
}

Rows Deserialize(const Lines& lines, const RecordType& type, const ParseLineDelegate& build_row) {
  Cells cells;
  const auto cells_of = [&](int index) -> const Cells& {
    ParseLine(lines[index], cells);
    return cells;
  };
  return BuildRows(lines.size(), cells_of, type, build_row);
}

// Quotes are not interpreted: "a,b",1 gives "a with its opening quote.
std::string_view KeyCell(std::string_view line) {
  const size_t comma = line.find(',');
  return comma == line.npos ? std::string_view() : line.substr(0, comma);
}

}  // namespace dravik::CSV
