/*
 * Gathers packed files in memory under unique names, then makes the output folders match them.
 * Each of the two server directories gets a file list made from the contents, and the version of
 * that list is computed from the list as written, so `ListVersion` needs an earlier `Write`.
 * `Write` works out the whole output first, then removes what does not belong to it, and at last
 * writes what differs.
 */
#include "sandbox/packer/content_tree.h"

#include "platform/bundle/bundle.h"
#include "resource/files/file_list_parser.h"

namespace dravik::sandbox {
namespace {

constexpr std::string_view kOsName = "android";
constexpr std::string_view kListName = "filelist--len.txt";

using Output = std::map<Files::Path, Bytes>;

/// The path taken apart as the client will.
Ref<FileInfo> AsListed(std::string_view path) {
  // The version and the size are fillers, since the caller wants only the name that the parser
  // takes from the path.
  return FileListParser::ParseLine1(FileListParser::FormatLine(path, "0", 1));
}

void AddServerDirectory(Output& output, const Files::Path& folder, const Array<ContentTree::File>& files) {
  std::string list;
  for (const ContentTree::File& file : files) {
    const std::string version = FileListParser::VersionOf(file.content);
    list += FileListParser::FormatLine(file.path, version, static_cast<int32_t>(file.content.size()));
    output[folder / file.path] = file.content;
  }
  // The list is written even for a directory without files.
  output[folder / kListName] = ToBytes(list);
}

void RemoveOtherFiles(const Files::Path& folder, const Output& output) {
  Array<Files::Path> stale;
  // With an error code, a folder that does not exist yet, as on a first run, is walked as an empty
  // one instead of throwing.
  std::error_code missing_folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing_folder)) {
    // Paths are compared as they are spelled, so the keys of `output` must be built on the same
    // folder path that is walked here. Stale files are gathered first and removed afterwards,
    // because changing a folder during the walk makes its results unreliable.
    if (entry.is_regular_file() && !output.contains(entry.path())) stale.push_back(entry.path());
  }
  for (const Files::Path& path : stale) Files::Remove(path);
}

}  // namespace

std::string PackedContent::ListVersion(std::string_view directory, const Files::Path& server_folder) {
  return FileListParser::VersionOf(Files::ReadBytes(server_folder / directory / kOsName / kListName));
}

void ContentTree::Add(File file) {
  if (file.content.empty()) throw FormatError(Format("{0} is empty, and a file list cannot hold that", file.path));
  if (!Files::StaysInside(file.path)) throw FormatError(Format("{0} leaves its folder", file.path));
  // Package files are told apart by their whole path. Shared and private files go by their listed
  // name, so they also clash with each other across the two directories.
  const std::string name = file.place == Place::package ? "package/" + file.path : AsListed(file.path)->name_ext;
  if (const File* earlier = _files.Find(name)) {
    throw FormatError(Format("there is already a file named {0}, from {1}", name, earlier->origin));
  }
  _files.Add(name, std::move(file));
}

Array<const ContentTree::File*> ContentTree::BundlesEndingIn(std::string_view ending) const {
  Array<const File*> bundles;
  for (const auto& [name, file] : _files) {
    if (file.is_bundle && name.ends_with(ending)) bundles.push_back(&file);
  }
  return bundles;
}

void ContentTree::VerifyBundles() const {
  // All are open together, since an asset may refer to one of another bundle.
  Array<std::pair<std::string, Ref<Bundle>>> bundles;
  for (const auto& [name, file] : _files) {
    if (file.is_bundle) bundles.push_back({Format("{0}: {1}", file.origin, file.path), New<Bundle>(file.content)});
  }
  for (const auto& [place, bundle] : bundles) ReadingAt(place, [&] { bundle->Verify(); });
}

int ContentTree::Write(const Files::Path& root) const {
  const Files::Path package = PackedContent::PackageFolder(root);
  const Files::Path server = PackedContent::ServerFolder(root);
  const auto files_in = [all = _files.Values()](Place place) {
    return all.Where([place](const File& file) { return file.place == place; });
  };

  Output output;
  for (const File& file : files_in(Place::package)) output[package / file.path] = file.content;
  // `ListVersion` reads from this same subfolder, so the two must change together.
  AddServerDirectory(output, server / PackedContent::kSharedDirectory / kOsName, files_in(Place::shared));
  AddServerDirectory(output, server / PackedContent::kPrivateDirectory / kOsName, files_in(Place::server_private));

  RemoveOtherFiles(package, output);
  RemoveOtherFiles(server, output);
  int written = 0;
  for (const auto& [path, content] : output) {
    // An unchanged file is neither touched nor counted, so a second run on the same sources
    // returns 0.
    if (Files::Exists(path) && Files::ReadBytes(path) == content) continue;
    Files::Write(path, content);
    ++written;
  }
  return written;
}

}  // namespace dravik::sandbox
