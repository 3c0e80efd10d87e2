/*
 * Keeps two tables, factories by asset kind and built-in assets by name, and gives assets their
 * default loading and destruction. A built-in name without a table entry falls through to the
 * package's bundle.
 */
#include "platform/bundle/asset.h"

#include "platform/bundle/bundle.h"

namespace dravik {
namespace {

// A local static is built on first use, so registrations that run during static initialisation in
// other source files find the table ready.
OrderedMap<std::string, AssetKinds::Factory>& Kinds() {
  static OrderedMap<std::string, AssetKinds::Factory> kinds;
  return kinds;
}

struct Builtin {
  AssetKinds::Factory make;
  Ref<Asset> asset;
};

std::map<std::string, Builtin, std::less<>>& Builtins() {
  static std::map<std::string, Builtin, std::less<>> builtins;
  return builtins;
}

}  // namespace

REGISTER_ASSET(BytesAsset);

void Asset::DestroyNow() {
  if (IsRetired()) return;
  // Keeps the object alive to the end, should OnDestroy drop the last other reference.
  const Ref<Asset> pin = this;
  Retire();
  OnDestroy();
}

void Asset::Read(const Value& description, FieldReader& reader) {
  reader.Fill(*this, description);
  OnLoaded();
}

bool AssetKinds::Register(std::string_view kind, Factory factory) {
  Kinds().Add(kind, factory);
  return true;
}

AssetKinds::Factory AssetKinds::Find(std::string_view kind) { return Kinds().Get(kind); }

bool BuiltinAssets::Register(std::string_view name, AssetKinds::Factory make) {
  Builtins()[std::string(name)] = {make};
  return true;
}

Ref<Asset> BuiltinAssets::Find(std::string_view name) {
  const auto found = Builtins().find(name);
  if (found == Builtins().end()) {
    const Ref<Bundle> bundle = Bundle::Builtin();
    return bundle ? bundle->Load(name) : nullptr;
  }
  Builtin& builtin = found->second;
  // A destroyed asset is made anew, while holders of the old one keep the retired object.
  if (!builtin.asset || builtin.asset->IsRetired()) {
    builtin.asset = builtin.make();
    if (builtin.asset && builtin.asset->name.empty()) builtin.asset->name = name;
  }
  return builtin.asset;
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ASSET_RECORDS);
