#pragma once

#include "core/log/log.h"
#include "data/csv/csv_utils.h"

namespace dravik {

/// What `DBManager` does with a table whose types it does not know.
class ICsvTable : public Object {
 public:
  virtual std::string_view Name() const = 0;
  /// The rows built from their lines so far.
  virtual int CacheCount() const = 0;
  virtual int TotalCount() const = 0;
  /// Replaces the contents. A missing header line or a key that does not convert throws and changes nothing.
  virtual void Parse(const CSV::Lines& lines) = 0;
  /// Drops the rows that can be built again.
  virtual void ClearCache() = 0;
  virtual void LoadAll() = 0;
  virtual void Destroy() = 0;
};

/// A lazy table like `CsvDataCache` that can also be walked, searched and counted. One thread at a time.
template <class K, class Row>
class CsvTable final : public ICsvTable {
 public:
  /// A missing key logs an error and gives null.
  Ref<Row> operator[](const K& key) {
    if (DataItem* item = _map.Find(key)) return CheckValue(*item);
    Log::LogError("Key not exist, key:{0}, type:{1}", key, Name());
    return nullptr;
  }
  bool HasKey(const K& key) const { return _map.Contains(key); }
  /// Inserts or replaces. Such a row has no line, so `ClearCache` keeps it.
  void Add(const K& key, Ref<Row> row) { _map.Set(key, {.value = std::move(row)}); }

  Array<K> Keys() const { return _map.Keys(); }
  /// A view of the rows in file order; each is built as it is reached.
  auto Values() {
    return std::views::iota(0, _map.size()) |
           std::views::transform([this](int index) { return CheckValue(_map.ValueAt(index)); });
  }
  /// The first row that passes the test, or null. Later rows are not built.
  template <class Test>
  Ref<Row> Find(Test test) {
    for (const Ref<Row> row : Values()) {
      if (test(row)) return row;
    }
    return nullptr;
  }

  std::string_view Name() const override { return TypeNameOf<Row>(); }
  int CacheCount() const override { return _cache_count; }
  int TotalCount() const override { return _map.size(); }

  void Parse(const CSV::Lines& lines) override {
    CSV::Bindings fields = CsvUtils::ParseFields(RecordTypeOf<Row>(), lines[CsvUtils::TITLE_LINE_IDX]);
    OrderedMap<K, DataItem> items;
    for (int i = CSV::kFirstDataLine; i < lines.size(); ++i) {
      const std::string_view key = CSV::KeyCell(lines[i]);
      if (!key.empty()) items.Set(Value(key).To<K>(), {.line_str = std::string(lines[i])});
    }
    _field_list = std::move(fields);
    _map = std::move(items);
    _cache_count = 0;
  }
  void ClearCache() override {
    for (const auto& [key, item] : _map) {
      if (!item.line_str.empty()) item.value = nullptr;
    }
    _cache_count = 0;
  }
  void LoadAll() override {
    for (const auto& [key, item] : _map) CheckValue(item);
  }
  void Destroy() override {
    _field_list.clear();
    _map.clear();
    _cache_count = 0;
  }

 private:
  struct DataItem {
    std::string line_str;
    Ref<Row> value;
  };

  Ref<Row> CheckValue(DataItem& item) {
    if (!item.value && !item.line_str.empty()) {
      item.value = Cast<Row>(CsvUtils::ParseObj(_field_list, item.line_str, RecordTypeOf<Row>()));
      ++_cache_count;
    }
    return item.value;
  }

  CSV::Bindings _field_list;
  OrderedMap<K, DataItem> _map;
  int _cache_count = 0;
};

}  // namespace dravik
