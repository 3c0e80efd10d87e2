#pragma once

#include "base/base.h"
#include "base/records/record_tables.h"

namespace dravik {

class FieldReader;

/// Shared data that a bundle can hold: a texture, a font, a clip, a template. It is held by `Ref`.
///
/// A bundle describes an asset by a table. By default the table's entries fill the `MEMBER` fields of the same
/// names (a `Bytes` field from text, a `Ref` to another asset from that asset's name), and then `OnLoaded` runs.
class Asset : public Record {
 public:
  RECORD(Asset);

  /// Frees what the asset holds and ends the weak references to it. `IsRetired` tells those who hold a `Ref`.
  void DestroyNow();
  std::string ToString() const override { return name; }

  /// Builds the asset from its description, or throws. Override it for a description that is not just fields.
  virtual void Read(const Value& description, FieldReader& reader);

  std::string name;

 protected:
  /// The fields are filled: check and decode them. Throws `FormatError` for damaged data.
  virtual void OnLoaded() {}
  virtual void OnDestroy() {}
};

/// A file's content as an asset.
class BytesAsset : public Asset {
 public:
  RECORD(BytesAsset, Asset);
  MEMBER(Bytes, bytes);

  std::string_view Text() const { return AsText(bytes); }
};

/// The asset classes that bundles can name.
namespace AssetKinds {

using Factory = Ref<Asset> (*)();

bool Register(std::string_view kind, Factory factory);
/// Null for an unknown kind.
Factory Find(std::string_view kind);

}  // namespace AssetKinds

/// Lets bundles hold the class, under its name. Write it once, in the class's source file.
#define REGISTER_ASSET(Class)                                                               \
  [[maybe_unused]] static const bool g_registered_##Class = ::dravik::AssetKinds::Register( \
      #Class, []() -> ::dravik::Ref<::dravik::Asset> { return ::dravik::New<Class>(); })

/// The assets that the program brings along, by name, such as the default font and the shaders. Bundles may
/// refer to them.
namespace BuiltinAssets {

/// `make` runs when the asset is first asked for.
bool Register(std::string_view name, AssetKinds::Factory make);
/// A registered asset, else one of the package's bundle "builtin", else null.
Ref<Asset> Find(std::string_view name);
template <class T>
Ref<T> Get(std::string_view name) {
  return As<T>(Find(name));
}

}  // namespace BuiltinAssets
}  // namespace dravik

// The field table of this record is built once, in asset.cpp.
// clang-format off
#define DRAVIK_ASSET_RECORDS(R) \
  R(dravik::Asset)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ASSET_RECORDS);
