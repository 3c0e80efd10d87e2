/*
 * Opens bundles from files or memory and builds their assets on demand. The constructor reads the
 * directory and enters the bundle in a global list; Build then makes an asset, reads its
 * description and records the outcome in the entry's state. A reference met while reading calls
 * back into Find or FindAnywhere, so building recurses, also from bundle to bundle. A global depth
 * counter limits this and decides whether a failure is logged or passed up to the outer asset.
 * BundleRequest gathers a file in slices and then opens it the same way.
 */
#include "platform/bundle/bundle.h"

#include <fstream>

#include "platform/bundle/bundle_format.h"
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "platform/scene/scene.h"

namespace dravik {
namespace {

constexpr std::string_view kBuiltinBundle = "builtin";
/// How long a chain of assets that refer to one another may be.
constexpr int kDeepestReference = 16;
// 4 MiB, so a file of 10 MiB takes three slices: 4, 4 and 2.
constexpr size_t kBytesPerFrame = 4 << 20;

// Plain pointers that own nothing: the constructor adds a bundle, and Unload and the destructor
// take it out. The order is that of opening, which FindAnywhere walks backwards.
Array<Bundle*> g_open_bundles;
int g_reference_depth = 0;

Ref<Bundle> OpenOrWarn(std::string_view source, const std::function<Bytes()>& read) {
  try {
    return New<Bundle>(read());
  } catch (const Error& error) {
    HostLog::Warning(Format("Cannot open the bundle {0}: {1}", source, error.what()));
    return nullptr;
  }
}

Ref<Asset> MakeAsset(std::string_view kind, std::string_view name) {
  const AssetKinds::Factory factory = AssetKinds::Find(kind);
  if (!factory) throw FormatError(Format("\"{0}\" is of the unknown asset kind \"{1}\"", name, kind));
  const Ref<Asset> asset = factory();
  asset->name = name;
  return asset;
}

void ReadAsset(Asset& asset, const std::function<Value()>& description, FieldReader::AssetFinder find_asset) {
  ReadingAt(Format("{0} \"{1}\"", asset.TypeName(), asset.name), [&] {
    const ScopedValue deeper(g_reference_depth, g_reference_depth + 1);
    // The outermost asset counts as 1, so a chain of 16 is read and the 17th throws.
    if (g_reference_depth > kDeepestReference) throw FormatError("assets refer to each other too deeply");
    FieldReader reader(std::move(find_asset));
    // The description is decoded in here, so that damaged bytes are also reported under the
    // asset's name.
    asset.Read(description(), reader);
  });
}

}  // namespace

Ref<Bundle> Bundle::OpenFile(const Files::Path& path) {
  return OpenOrWarn(path.string(), [&] { return Files::ReadBytes(path); });
}

Ref<Bundle> Bundle::OpenMemory(Bytes bytes) {
  return OpenOrWarn("in memory", [&] { return std::move(bytes); });
}

Ref<Bundle> Bundle::OpenInPackage(std::string_view relative_path) {
  return OpenOrWarn(relative_path, [&] {
    if (!Files::StaysInside(relative_path)) throw IoError("it is outside the package");
    return Files::ReadBytes(Folders::Package() / relative_path);
  });
}

Ref<Bundle> Bundle::Builtin() {
  static Ref<Bundle> bundle;
  // While the result is null, a later call looks again; once open, the static reference keeps the
  // bundle alive.
  if (!bundle && Files::Exists(Folders::Package() / kBuiltinBundle)) {
    bundle = OpenInPackage(kBuiltinBundle);
    // It is asked last, not in the order of opening.
    g_open_bundles.Remove(bundle.get());
  }
  return bundle;
}

Bundle::Bundle(Bytes bytes) : _bytes(std::move(bytes)) {
  // The descriptions are views into _bytes, which must stay unchanged as long as the entries are
  // in use.
  for (const auto& [name, kind, description] : BundleFormat::ReadEntries(_bytes)) {
    _entries.push_back({std::string(name), std::string(kind), Files::Path(name).stem().string(), description});
  }
  // This comes last because a constructor that throws gets no destructor call, and the pointer
  // would stay in the list.
  g_open_bundles.push_back(this);
}

Bundle::~Bundle() { g_open_bundles.Remove(this); }

Array<std::string> Bundle::AssetNames() const {
  Array<std::string> names;
  for (const Entry& entry : _entries) names.push_back(entry.name);
  return names;
}

Array<std::string> Bundle::SceneNames() const {
  Array<std::string> names;
  for (const Entry& entry : _entries) {
    if (entry.kind == TypeNameOf<SceneAsset>()) names.push_back(entry.name);
  }
  return names;
}

bool Bundle::Entry::IsCalled(std::string_view wanted) const {
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is taken. "ui/Play.png"
  // answers to "ui/play.png", "play.png" and "play".
  const std::string_view file_name = std::string_view(name).substr(name.rfind('/') + 1);
  return EqualsIgnoreCase(name, wanted) || EqualsIgnoreCase(file_name, wanted) || EqualsIgnoreCase(stem, wanted);
}

bool Bundle::Contains(std::string_view name) const {
  return _entries.Any([&](const Entry& entry) { return entry.IsCalled(name); });
}

Ref<Asset> Bundle::Find(std::string_view name, const FieldReader::AssetTest& test) {
  // The first pass takes exact names and the second the looser matches, so "Play" prefers an entry
  // of just that name to an earlier "ui/play.png". No entry is tried in both passes.
  for (const bool exactly : {true, false}) {
    for (int i = 0; i < _entries.size(); ++i) {
      if ((_entries[i].name == name) != exactly || !_entries[i].IsCalled(name)) continue;
      // A failure inside another asset is reported as part of that one's.
      if (Ref<Asset> asset = g_reference_depth > 0 ? Build(i, test) : TryBuild(i, test)) return asset;
    }
  }
  return nullptr;
}

Ref<Asset> Bundle::Build(int index, const FieldReader::AssetTest& test) {
  Entry& entry = _entries[index];
  // An asset that is being read is not found, so references can form no cycle.
  if (entry.state == State::kReading || entry.state == State::kFailed) return nullptr;
  if (entry.state == State::kReady && !entry.asset->IsRetired()) return test(*entry.asset) ? entry.asset : nullptr;

  // Set beforehand in case MakeAsset throws for an unknown kind: the entry then stays failed and
  // is not tried again at the next lookup. Once the object exists the entry is unread again, so a
  // test that refuses it leaves it open to a request for another type.
  entry.state = State::kFailed;
  const Ref<Asset> asset = MakeAsset(entry.kind, entry.name);
  entry.state = State::kUnread;
  if (!test(*asset)) return nullptr;

  entry.state = State::kReading;
  // Runs on return and on a throw alike. The entry holds this asset only if the last line was
  // reached, so a failed read ends in kFailed.
  const ScopeExit settle([&] { entry.state = entry.asset == asset ? State::kReady : State::kFailed; });
  const auto find_asset = [this](std::string_view name, const FieldReader::AssetTest& fits) {
    const Ref<Asset> own = Find(name, fits);
    return own ? own : FindAnywhere(name, fits);
  };
  ReadAsset(*asset, [&] { return BundleFormat::ReadDescription(entry.description); }, find_asset);
  return entry.asset = asset;
}

Ref<Asset> Bundle::TryBuild(int index, const FieldReader::AssetTest& test) {
  try {
    return Build(index, test);
  } catch (const FormatError& error) {
    HostLog::Error(Format("Cannot load an asset: {0}", error.what()));
    return nullptr;
  }
}

Ref<Asset> Bundle::MainAsset() { return _entries.empty() ? nullptr : TryBuild(0, Is<Asset>); }

void Bundle::Verify() {
  for (int i = 0; i < _entries.size(); ++i) {
    // Build returns null for a failed entry, so without this reset a failure from an earlier
    // lookup would pass unnoticed.
    if (_entries[i].state == State::kFailed) _entries[i].state = State::kUnread;
    Build(i, Is<Asset>);
  }
}

void Bundle::Unload(bool destroy_assets) {
  g_open_bundles.Remove(this);
  // The entries are moved out first, so an OnDestroy that asks this bundle for an asset finds it
  // empty. They are gone before the bytes that their descriptions point into.
  for (const Entry& entry : std::exchange(_entries, {})) {
    if (destroy_assets && entry.asset) entry.asset->DestroyNow();
  }
  _bytes = Bytes();
}

Ref<Asset> Bundle::FindAnywhere(std::string_view name, const FieldReader::AssetTest& test) {
  for (int i = g_open_bundles.size() - 1; i >= 0; --i) {
    if (Ref<Asset> asset = g_open_bundles[i]->Find(name, test)) return asset;
  }
  if (const Ref<Bundle> builtin = Builtin()) {
    if (Ref<Asset> asset = builtin->Find(name, test)) return asset;
  }
  // This lookup goes by name alone, so the test is applied to its result.
  const Ref<Asset> asset = BuiltinAssets::Find(name);
  return asset && test(*asset) ? asset : nullptr;
}

Ref<Asset> BuildAsset(std::string_view kind, std::string_view name, const Value& description) {
  const Ref<Asset> asset = MakeAsset(kind, name);
  ReadAsset(*asset, [&] { return description; }, Bundle::FindAnywhere);
  return asset;
}

BundleRequest::BundleRequest(Files::Path path) : _path(std::move(path)), _last_frame(HostClock::FrameCount()) {
  std::error_code missing;
  // With an error code the call does not throw. A missing file gets size 0, which ReadSlice treats
  // as unreadable.
  const auto size = std::filesystem::file_size(_path, missing);
  _total_size = missing ? 0 : size;
}

// Members are initialised in the order of their declaration, so _bytes is filled before its size
// is read. Nothing is left to read, and the first ReadSlice opens the bundle.
BundleRequest::BundleRequest(Bytes bytes)
    : _bytes(std::move(bytes)), _total_size(_bytes.size()), _last_frame(HostClock::FrameCount()) {}

bool BundleRequest::IsDone() {
  // The exchange stores the current frame and yields the one before, so repeated polls in a frame
  // read one slice at most, and none in the frame that created the request.
  if (!_done && std::exchange(_last_frame, HostClock::FrameCount()) != HostClock::FrameCount()) ReadSlice();
  return _done;
}

float BundleRequest::Progress() {
  constexpr float kShareOfReading = 0.9F;
  // This call may itself read a slice, so polling the progress alone moves the work on. With 4 of
  // 10 MiB read the result is 0.9 * 0.4 = 0.36.
  if (IsDone()) return 1;
  return kShareOfReading * InverseLerp(0, static_cast<float>(_total_size), static_cast<float>(_bytes.size()));
}

Ref<Bundle> BundleRequest::Result() {
  while (!_done) ReadSlice();
  return _bundle;
}

void BundleRequest::ReadSlice() {
  bool readable = _path.empty() || _total_size > 0;
  if (const size_t start = _bytes.size(); start < _total_size) {
    _bytes.resize(std::min(_total_size, start + kBytesPerFrame));
    std::ifstream file(_path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(start));
    // Exactly the missing bytes are asked for, so reaching the end of the file is no error, but a
    // file that has shrunk since its size was taken fails here.
    readable = file.read(reinterpret_cast<char*>(&_bytes[start]), std::ssize(_bytes) - start).good();
    if (readable && _bytes.size() < _total_size) return;
  }
  _done = true;
  _bundle = OpenOrWarn(_path.empty() ? "in memory" : _path.string(), [&] {
    // Thrown inside the callback, so that OpenOrWarn logs it and the result is null.
    if (!readable) throw IoError("the file cannot be read");
    return std::move(_bytes);
  });
}

}  // namespace dravik
