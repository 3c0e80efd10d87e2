#pragma once

#include "platform/bundle/asset.h"

namespace dravik {

class SceneObject;

/// Fills records from the tables that describe assets. Every failure is a `FormatError` that says where it is.
///
/// Beyond the standard conversions:
/// - a colour is also three numbers, "#rrggbb" or "#rrggbbaa"; a 3D vector also two numbers; a rotation also
///   three Euler angles;
/// - a nested record is a table;
/// - a `Ref` to an asset is its name, or a table (with `asset = "Kind"` where the field's class is abstract);
/// - a `Weak` to an object or component is a path from the tree's root ("" for the root, "." for the object that
///   is being read, "./child" from there).
class FieldReader {
 public:
  using AssetTest = std::function<bool(Asset&)>;
  /// The first asset of that name that passes the test, or null.
  using AssetFinder = std::function<Ref<Asset>(std::string_view name, const AssetTest& test)>;

  explicit FieldReader(AssetFinder find_asset) : _find_asset(std::move(find_asset)) {}

  /// Every entry of the table must name a field.
  void Fill(Record& record, const Value& table);
  /// False when the record has no such field.
  bool FillField(Record& record, std::string_view field, const Value& value);
  /// One value of any type that a field may have.
  template <class T>
  T Read(const Value& value) {
    T result{};
    ReadInto(FieldTypeOf<T>(), &result, value);
    return result;
  }
  /// The same for a value that refers to nothing.
  template <class T>
  static T ReadPlain(const Value& value) {
    return FieldReader(nullptr).Read<T>(value);
  }

  /// Where paths start, while a tree is read.
  Weak<SceneObject> root;
  Weak<SceneObject> current;

 private:
  void ReadInto(const FieldType& type, void* field, const Value& value);
  void ReadCollection(const FieldType& type, void* field, const Value& value);
  void ReadNested(const FieldType& type, void* field, const Value& table);
  void ReadAssetName(const FieldType& type, void* field, const std::string& name);
  void ReadPath(const FieldType& type, void* field, std::string_view path);

  AssetFinder _find_asset;
};

/// Runs the step, and puts "place: " before the message of an error that leaves it.
void ReadingAt(std::string_view place, const std::function<void()>& step);
/// The entries of a table or the items of a list; none and an empty literal of the other kind have none.
ValueTable EntriesOf(const Value& table);
ValueList ItemsOf(const Value& list);

}  // namespace dravik
