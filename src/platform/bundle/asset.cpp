#include "platform/bundle/asset.h"

namespace dravik {
namespace {

OrderedMap<std::string, AssetKinds::Factory>& Kinds() {
  static OrderedMap<std::string, AssetKinds::Factory> kinds;
  return kinds;
}

}  // namespace

REGISTER_ASSET(BytesAsset);

void Asset::DestroyNow() {
  if (IsRetired()) return;
  const Ref<Asset> pin = this;
  Retire();
  OnDestroy();
}

void Asset::Read(const Value& description, FieldReader& reader) { OnLoaded(); }

bool AssetKinds::Register(std::string_view kind, Factory factory) {
  Kinds().Add(kind, factory);
  return true;
}

AssetKinds::Factory AssetKinds::Find(std::string_view kind) { return Kinds().Get(kind); }

}  // namespace dravik
