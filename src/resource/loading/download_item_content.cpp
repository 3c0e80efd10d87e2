/*
 * Turns the raw bytes or the open bundle of an item into what callers ask for, and keeps the
 * results. Plain content goes from raw bytes to decoded bytes to text, and the earlier form is
 * dropped on the way. Asset lookups try what was kept before they turn to the bundle, which closes
 * only after a delay.
 */
#include "core/task/task.h"
#include "core/time/app_time.h"
#include "resource/cache/object_cache.h"
#include "resource/files/file_manager.h"
#include "resource/loading/download_helper.h"
#include "resource/loading/download_item.h"
#include "util/bytes/byte_utils.h"

namespace dravik {
namespace {

constexpr float kUnloadDelaySeconds = 3;

}  // namespace

const Bytes& DownloadItem2::Bytes() {
  if (_bytes) return *_bytes;
  // After `Text` only the text is kept: the bytes come from it again rather than from nothing.
  if (_text) return *(_bytes = ToBytes(*_text));
  static const dravik::Bytes none;
  if (!_raw_bytes) return none;

  try {
    _bytes = FileManager::DecodeBytes(*_raw_bytes, _info);
  } catch (const std::exception&) {
    // Fails the shared item as well as this call, so that its other users see the error too.
    SetError("decode failed");
    throw;
  }
  _raw_bytes.reset();
  return *_bytes;
}

const std::string& DownloadItem2::Text() {
  static const std::string none;
  if (!_text && !_bytes && !_raw_bytes) return none;
  if (!_text) _text = ByteUtils::DecodeText(Bytes());
  // This ends any reference that `Bytes` returned earlier, so a caller must not hold one across a
  // call of `Text`.
  _bytes.reset();
  return *_text;
}

Routine DownloadItem2::DecodeBytesAsync() {
  if (!_raw_bytes) co_return;
  const auto keep = [this](dravik::Bytes bytes) {
    // Someone else may have asked for the content meanwhile.
    if (!_raw_bytes) return;
    _bytes = std::move(bytes);
    _raw_bytes.reset();
  };
  co_yield Task::Call(FileManager::DecodeBytesAsync(*_raw_bytes, _info, {this, keep}));
}

Ref<Asset> DownloadItem2::MainAsset(std::string_view name, AssetKind kind, bool unload_ab) {
  if (HasError()) return nullptr;
  // The first asset found answers every later call, whatever name or kind is asked for.
  if (_main_obj) return _main_obj;
  if (!_ab || _ab_should_unload) {
    Log::LogError("main_obj, no ab! name:{0}, info:{1}", name, _info);
    return nullptr;
  }
  _main_obj = SearchMainAsset(name.empty() ? _info->basename : name, kind);
  // The bundle closes even if nothing was found; a later call then logs an error and returns null.
  if (unload_ab) UnloadAB();
  return _main_obj;
}

// Goes from the exact name to looser ones. For "ui_hero_icon" it tries that name, then
// "hero_icon", then each asset whose stem contains "hero_icon", such as "big_hero_icon_01".
Ref<Asset> DownloadItem2::SearchMainAsset(std::string_view name, AssetKind kind) const {
  if (Ref<Asset> asset = kind.load(*_ab, name)) return asset;

  // A file is often named after its asset, with a prefix.
  if (const size_t prefix_end = name.find('_'); prefix_end != name.npos && prefix_end > 0) {
    name.remove_prefix(prefix_end + 1);
    if (Ref<Asset> asset = kind.load(*_ab, name)) return asset;
  }
  for (const std::string& candidate : _ab->AssetNames()) {
    if (!Contains(Files::Path(candidate).stem().string(), name)) continue;
    if (Ref<Asset> asset = kind.load(*_ab, candidate)) return asset;
  }
  return nullptr;
}

Ref<Asset> DownloadItem2::NamedAsset(std::string_view name, AssetKind kind) {
  if (HasError()) return nullptr;
  const auto matches = [&](const Ref<Asset>& asset) { return asset->name == name && kind.is(asset); };
  Ref<Asset> asset = _cache ? _cache->Find(matches) : nullptr;
  if (!asset && _all_objs) asset = _all_objs->Find(matches);
  // Unlike `MainAsset`, this still loads from a bundle that is waiting to close.
  if (asset || !_ab) return asset;

  asset = kind.load(*_ab, name);
  // The bundle also answers to other spellings, which the cache would never find again.
  if (asset && _cache && matches(asset)) _cache->Add(asset);
  return asset;
}

Array<Ref<Asset>> DownloadItem2::all_objs(bool unload_ab) {
  if (HasError()) return {};
  if (_all_objs) return *_all_objs;
  Array<Ref<Asset>> assets = all_objs<Asset>();
  if (unload_ab) {
    // Kept so that `NamedAsset` can still search the assets once the bundle is gone.
    _all_objs = assets;
    UnloadAB();
  }
  return assets;
}

const std::unordered_set<std::string>& DownloadItem2::name_map() {
  if (!_name_map) _name_map = DownloadHelper::CreateNameMap(_ab);
  return *_name_map;
}

void DownloadItem2::EnableCache() { _cache = New<ObjectCache>(); }

void DownloadItem2::UnloadAB() {
  // The first call sets the flag, so repeated calls schedule only one close.
  if (!_ab || std::exchange(_ab_should_unload, true)) return;
  AppTime::DelayCall(kUnloadDelaySeconds, {this, &DownloadItem2::UnloadAB_OnTime});
}

void DownloadItem2::UnloadAB_OnTime() {
  if (const Ref<Bundle> bundle = std::exchange(_ab, nullptr)) bundle->Unload(false);
}

// Decoding has already dropped the raw bytes, so decoded content does not come back after this.
// `EnableCache` has to be called again as well.
void DownloadItem2::ClearObjs() {
  _text.reset();
  _bytes.reset();
  _name_map.reset();
  _main_obj = nullptr;
  _all_objs.reset();
  _cache = nullptr;
}

}  // namespace dravik
