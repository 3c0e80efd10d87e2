#pragma once

#include "base/base.h"

namespace dravik {

/// One line of a file list. Lists, the file map and download items share the record, and see each other's changes.
struct FileInfo : Object {
  /// Completes a record whose path was taken apart. False for an empty path or version, or a size below 1.
  bool PostParse();

  /// Whether a local copy described by one record is current by the other.
  bool IsVersionMatch(const FileInfo& other) const { return version == other.version && size == other.size; }
  std::string GetDownloadUrl() const { return GetDownloadUrl(basepath); }
  std::string GetDownloadUrl(std::string_view new_path) const;
  std::string VersionInfo() const;
  std::string ToString() const override;

  /// The address of the list's folder, ending with "/": on a content server, on this device or in the package.
  std::string basepath;
  std::string rel_pathname;
  /// "0" marks a local copy that turned out bad.
  std::string version;
  int32_t size = 0;
  /// The packed resource version from which the file is needed; 0 for always.
  uint32_t res_ver = 0;

  // "ui/login--len.ab.gz" has the base name "login", a format tag, the extension ".ab" and the name "login.ab".
  std::string basename;
  std::string fmts;
  std::string ext;
  std::string name_ext;

  bool is_gz = false;
  bool is_comp = false;
  bool is_encode = false;
  /// Never set for a packed file.
  bool is_ab = false;
  /// The local copy matches the current remote list.
  bool cache_valid = false;
};

/// Records by `rel_pathname`, in the order in which each path first appeared.
using FileList = OrderedMap<std::string, Ref<FileInfo>>;
using FileInfos = Array<Ref<FileInfo>>;

}  // namespace dravik
