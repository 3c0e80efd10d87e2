#pragma once

#include "platform/bundle/field_reader.h"

namespace dravik {

/// An open bundle: an ordered directory of named assets, each built when it is first asked for. Assets refer to
/// each other by name, looked up in their own bundle, then in the other open ones, then among the built-in assets.
class Bundle final : public Object {
 public:
  /// Null, with a warning that says why, when the bundle is missing or damaged. A file may be open twice.
  static Ref<Bundle> OpenFile(const Files::Path& path);
  static Ref<Bundle> OpenMemory(Bytes bytes);
  static Ref<Bundle> OpenInPackage(std::string_view relative_path);
  /// The package's bundle "builtin", which stays open; null when the package has none.
  static Ref<Bundle> Builtin();
  /// Throws `FormatError` for damaged bytes.
  explicit Bundle(Bytes bytes);
  ~Bundle() override;

  Array<std::string> AssetNames() const;
  Array<std::string> SceneNames() const;
  bool Contains(std::string_view name) const;

  /// The first `T` of that name, or null. A name matches in any case, with or without folder and extension.
  /// An asset that cannot be built is logged as an error, once, and counts as absent.
  template <class T = Asset>
  Ref<T> Load(std::string_view name) {
    return As<T>(Find(name, Is<T>));
  }
  /// Every `T`, in the directory's order.
  template <class T = Asset>
  Array<Ref<T>> LoadAll() {
    Array<Ref<T>> assets;
    for (int i = 0; i < _entries.size(); ++i) {
      if (const Ref<Asset> asset = TryBuild(i, Is<T>)) assets.push_back(As<T>(asset));
    }
    return assets;
  }
  /// The first asset, or null.
  Ref<Asset> MainAsset();
  /// Builds every asset and throws the first failure: how a packer checks its work.
  void Verify();

  /// Closes the bundle. The assets loaded so far live on with their holders, unless they are destroyed.
  void Unload(bool destroy_assets);

  /// Looks in the open bundles, the latest first, and then among the built-in assets.
  static Ref<Asset> FindAnywhere(std::string_view name, const FieldReader::AssetTest& test);
  template <class T>
  static Ref<T> LoadFromAny(std::string_view name) {
    return As<T>(FindAnywhere(name, Is<T>));
  }

 private:
  enum class State { kUnread, kReading, kReady, kFailed };
  struct Entry {
    bool IsCalled(std::string_view wanted) const;

    std::string name;
    std::string kind;
    /// The name without folder and extension.
    std::string stem;
    ByteView description;
    Ref<Asset> asset;
    State state = State::kUnread;
  };

  template <class T>
  static bool Is(Asset& asset) {
    return dynamic_cast<T*>(&asset) != nullptr;
  }
  Ref<Asset> Find(std::string_view name, const FieldReader::AssetTest& test);
  Ref<Asset> Build(int index, const FieldReader::AssetTest& test);
  Ref<Asset> TryBuild(int index, const FieldReader::AssetTest& test);

  Bytes _bytes;
  Array<Entry> _entries;
};

/// Opens a bundle over the following frames, a slice of the file in each frame in which it is polled.
class BundleRequest final : public Object {
 public:
  explicit BundleRequest(Files::Path path);
  explicit BundleRequest(Bytes bytes);

  bool IsDone();
  /// From 0 to 1.
  float Progress();
  /// Finishes the work at once if it must. Null when the bundle is missing or damaged.
  Ref<Bundle> Result();

 private:
  void ReadSlice();

  Files::Path _path;
  Bytes _bytes;
  size_t _total_size = 0;
  int _last_frame;
  bool _done = false;
  Ref<Bundle> _bundle;
};

/// Builds one asset outside any bundle, or throws `FormatError`.
Ref<Asset> BuildAsset(std::string_view kind, std::string_view name, const Value& description);
template <class T>
Ref<T> BuildAsset(std::string_view name, const Value& description) {
  return Cast<T>(BuildAsset(TypeNameOf<T>(), name, description));
}

}  // namespace dravik
