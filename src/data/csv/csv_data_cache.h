#pragma once

#include "core/log/log.h"
#include "data/csv/csv.h"

namespace dravik {

/// How the table loader fills a lazy table whose types it does not know.
class ICsvDataCache {
 public:
  virtual ~ICsvDataCache() = default;
  /// Replaces the contents. A key that does not convert throws and leaves them as they were.
  virtual void Parse(const CSV::Lines& lines) = 0;
  virtual void Clear() = 0;
  /// Drops the rows built so far; the lines stay.
  virtual void ClearData() = 0;
};

/// A table that keeps each line under its first cell and builds the row when it is first asked for. Of two lines
/// with one key the later wins. `Row` need only be complete where the table is made. One thread at a time.
template <class K, class Row>
class CsvDataCache final : public ICsvDataCache {
 public:
  CsvDataCache() : _row_type(RecordTypeOf<Row>), _as_row([](Record* row) { return Ref(static_cast<Row*>(row)); }) {}

  /// The same object for the same key. A missing key logs an error and gives null.
  Ref<Row> operator[](const K& key) {
    if (const Ref<Row>* row = _dict.Find(key)) return *row;
    if (const std::string* line = _line_strs.Find(key)) return Build(key, *line);
    Log::LogError("Key not exist, key:{0}, type:{1}", key, TypeNameOf<Row>());
    return nullptr;
  }
  /// The row, or null for a key that is not there, which is not logged: for ids that may name no row.
  Ref<Row> Find(const K& key) {
    if (const Ref<Row>* row = _dict.Find(key)) return *row;
    const std::string* line = _line_strs.Find(key);
    return line ? Build(key, *line) : nullptr;
  }
  bool HasKey(const K& key) const { return _dict.Contains(key) || _line_strs.Contains(key); }
  /// The keys of the lines, in file order.
  Array<K> GetAllKeys() const { return _line_strs.Keys(); }
  /// Throws `KeyError` when the key already has a built row.
  void Add(const K& key, Ref<Row> row) { _dict.Add(key, std::move(row)); }

  void Parse(const CSV::Lines& lines) override {
    OrderedMap<K, std::string> line_strs;
    for (int i = CSV::kFirstDataLine; i < lines.size(); ++i) {
      const std::string_view key = CSV::KeyCell(lines[i]);
      if (!key.empty()) line_strs.Set(Value(key).To<K>(), std::string(lines[i]));
    }
    Clear();
    if (line_strs.empty()) return;
    _info_list = CSV::ParseHeader(_row_type(), CSV::ParseLine(lines[CSV::TITLE_LINE_IDX]));
    _line_strs = std::move(line_strs);
  }
  void Clear() override {
    _dict.clear();
    _line_strs.clear();
    _info_list.clear();
  }
  void ClearData() override { _dict.clear(); }

 private:
  // What needs the complete class is taken once, in the constructor.
  const RecordType& (*_row_type)();
  Ref<Row> (*_as_row)(Record*);

  Ref<Row> Build(const K& key, const std::string& line) {
    const Ref<Row> row = _as_row(CSV::ParseObj(_info_list, CSV::ParseLine(line), _row_type()).get());
    _dict.Add(key, row);
    return row;
  }

  OrderedMap<K, Ref<Row>> _dict;
  OrderedMap<K, std::string> _line_strs;
  CSV::Bindings _info_list;
};

}  // namespace dravik
