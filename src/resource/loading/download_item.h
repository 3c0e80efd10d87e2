#pragma once

#include "core/log/log.h"
#include "platform/bundle/bundle.h"
#include "resource/cache/ref_obj.h"
#include "resource/files/file_info.h"
#include "resource/loading/loading.h"

namespace dravik {

class DownloadItem2;
class HttpRequest;
class ObjectCache;

using Item2LoadedCallback = Action<Ref<DownloadItem2>>;

/// One file of the file map, read from its copy on this device, as bytes, text or an open bundle. It never asks a
/// content server. Get one from the `GameResPool`.
class DownloadItem2 : public RefObj, public ILoading, public ILoading2 {
 public:
  /// Starts the load. Without `info` the item is lost: done at once, with no error and no content.
  DownloadItem2(std::string key, ResUser user, Ref<FileInfo> info, LoadingSpeed speed, LoadingOpt opt);
  ~DownloadItem2() override;

  bool IsDone() override { return !_loading; }
  std::string Error() const override { return _error; }
  float CalcProgress() const;
  void GetProgress(ProgressInfo& progress) const override;
  /// Called once when the item is done: at once if it already is.
  void SetCallback(Item2LoadedCallback callback);
  /// One step of the load, for the `DownloadItemManager`.
  void UpdateLoading();

  const Ref<FileInfo>& info() const { return _info; }
  bool IsLost() const { return !_info; }
  std::string FileName() const { return _info ? _info->name_ext : std::string(); }
  std::string RelPathname() const { return _info ? _info->rel_pathname : std::string(); }
  LoadingSpeed Speed() const { return _speed; }
  void SetSpeed(LoadingSpeed speed);
  bool IsSpeedLoadNow() const { return _speed >= LoadingSpeed::USE_LOAD_NOW; }
  std::string ToString() const override;

  // A file that is no bundle. Only the form that was asked for last stays in memory. Damaged content throws.
  const dravik::Bytes& Bytes();
  const std::string& Text();
  /// Unpacks over several frames, so that `Bytes` need not.
  Routine DecodeBytesAsync();

  // A bundle. Every question finds nothing once the item has an error.
  const Ref<Bundle>& assetbundle() const { return _ab; }
  /// The file's one asset, which is kept; its name defaults to the file's. `unload_ab` then closes the bundle.
  template <class T>
  Ref<T> main_obj(std::string_view name = {}, bool unload_ab = false) {
    return As<T>(MainAsset(name, KindOf<T>(), unload_ab));
  }
  /// One of the named assets of a shared bundle.
  template <class T>
  Ref<T> dict_obj(std::string_view name) {
    return As<T>(NamedAsset(name, KindOf<T>()));
  }
  /// Without a name, the main asset, after which the bundle closes.
  template <class T>
  Ref<T> FindObject(std::string_view name = {}) {
    return name.empty() ? main_obj<T>({}, true) : dict_obj<T>(name);
  }
  template <class T>
  Ref<T> LoadAsset(std::string_view name = {}) {
    return FindObject<T>(name);
  }
  /// With `unload_ab` the assets are kept and the bundle closes.
  Array<Ref<Asset>> all_objs(bool unload_ab);
  template <class T>
  Array<Ref<T>> all_objs() const {
    return HasError() || !_ab ? Array<Ref<T>>() : _ab->LoadAll<T>();
  }
  /// Builds the bundle's `T`s, one a frame, so that `all_objs` need not.
  template <class T = Asset>
  Routine LoadAllAssetsAsync() {
    for (const std::string& name : _ab ? _ab->AssetNames() : Array<std::string>()) {
      if (dict_obj<T>(name)) co_yield 0;
    }
  }
  /// The assets' base names.
  const std::unordered_set<std::string>& name_map();
  bool ContainsName(const std::string& name) { return name_map().contains(name); }
  /// Makes `dict_obj` remember what it finds.
  void EnableCache();
  /// Closes the bundle a little later. The assets taken from it stay.
  void UnloadAB();
  /// Drops the decoded content and the assets that were kept.
  void ClearObjs();

  /// Whether the stored bytes are those that the file list describes. A mismatch is logged.
  bool Check(ByteView bytes) const;
  /// Fails the item, logs it and makes the next update fetch the file again.
  void SetError(std::string_view format, const auto&... args) { Fail(LogText(format, args...)); }
  /// Only fails the item: for a parser that rejects the file.
  void SetItemError(std::string error) { _error = std::move(error); }
  void SetInvalidCache() const;

  /// Holds the other item until this one is released, and makes it at least as urgent.
  void AddWaitItem(const Ref<DownloadItem2>& item);
  void AddWaitItem(const Array<Ref<DownloadItem2>>& items);

  /// Free for the caller.
  Value data;
  /// What a user made of the file. An `IRelease` is released with the item.
  Ref<Object> parsed_data;
  Multicast<> OnReleaseEvent;

  /// Told once when a bundle makes no progress for `LOAD_ASYNC_TIMEOUT` seconds. The load goes on.
  static inline Action<const std::string&> EventIOError;
  static constexpr float LOAD_ASYNC_TIMEOUT = 5;
  /// Queued items open their bundle files in one step.
  static inline bool LoadFileSync = false;

 protected:
  void OnConstructed() override;
  void OnRelease() override;

 private:
  enum class LoadingState { None, File, Bundle, Done };

  struct AssetKind {
    bool (*is)(const Ref<Asset>&);
    Ref<Asset> (*load)(Bundle&, std::string_view name);
  };
  template <class T>
  static AssetKind KindOf() {
    return {[](const Ref<Asset>& asset) { return As<T>(asset) != nullptr; },
            [](Bundle& bundle, std::string_view name) -> Ref<Asset> { return bundle.Load<T>(name); }};
  }

  bool CanOpenDirectly() const;
  bool IsBundleFile() const;
  void LoadNow();
  Routine LoadAsync();
  /// False when the read failed, which fails the item.
  bool TakeReadBytes(const std::string& url);
  Routine WaitForBundle();
  void FailWithoutCopy();
  void Fail(std::string error);

  Ref<Asset> MainAsset(std::string_view name, AssetKind kind, bool unload_ab);
  Ref<Asset> SearchMainAsset(std::string_view name, AssetKind kind) const;
  Ref<Asset> NamedAsset(std::string_view name, AssetKind kind);
  void UnloadAB_OnTime();

  Ref<FileInfo> _info;
  LoadingSpeed _speed;
  LoadingOpt _opt;
  Array<Ref<DownloadItem2>> _wait_items;

  Routine _loading;
  LoadingState _state = LoadingState::None;
  Ref<HttpRequest> _www;
  Ref<BundleRequest> _req;
  Array<Item2LoadedCallback> _callback;
  std::string _error;

  Optional<dravik::Bytes> _raw_bytes;
  Optional<dravik::Bytes> _bytes;
  Optional<std::string> _text;

  Ref<Bundle> _ab;
  bool _ab_should_unload = false;
  Optional<std::unordered_set<std::string>> _name_map;
  Ref<Asset> _main_obj;
  Optional<Array<Ref<Asset>>> _all_objs;
  Ref<ObjectCache> _cache;
};

}  // namespace dravik
