#pragma once

#include "base/base.h"

namespace dravik::sandbox {

/// Where a packed file goes: into the program's package, or into one of the content server's two directories.
NAMED_ENUM(Place, package, shared, server_private);

/// The layout of what the packer writes, for the server and the tests that read it.
namespace PackedContent {

inline constexpr std::string_view kSharedDirectory = "share_assetbundles";
inline constexpr std::string_view kPrivateDirectory = "sandbox_private";

/// `root` is the packer's output folder, which the build puts beside the programs.
inline Files::Path PackageFolder(const Files::Path& root = Files::ProgramFolder()) { return root / "package"; }
inline Files::Path ServerFolder(const Files::Path& root = Files::ProgramFolder()) { return root / "content_server"; }
/// The version under which a directory's file list is served.
std::string ListVersion(std::string_view directory, const Files::Path& server_folder = ServerFolder());

}  // namespace PackedContent

/// The packed files, gathered in memory and then written as the package and the content server's tree.
class ContentTree {
 public:
  struct File {
    Place place;
    std::string path;
    Bytes content;
    std::string origin;  ///< The source file and line, for error messages.
    bool is_bundle = false;
    ValueList assets;  ///< A bundle's, as its recipe listed them: each a kind, a name and a description.
  };

  /// Throws `FormatError` for an empty file, a path that leaves its folder, and a name that is taken: the client asks
  /// for downloaded files by name alone.
  void Add(File file);
  bool Has(std::string_view name) const { return _files.Contains(name); }
  /// The file of that name, or null.
  const File* Find(std::string_view name) const { return _files.Find(name); }
  /// The bundles whose names end so, in the order in which they were added.
  Array<const File*> BundlesEndingIn(std::string_view ending) const;

  /// Builds every asset of every bundle, and throws the first failure with its origin.
  void VerifyBundles() const;
  /// Makes the two folders hold exactly these files and their lists. Returns how many files had to be written.
  int Write(const Files::Path& root) const;

 private:
  OrderedMap<std::string, File> _files;
};

}  // namespace dravik::sandbox
