#pragma once

#include "base/base.h"

namespace dravik::sandbox {

/// A new, empty folder, which is removed with all it holds when this object ends.
struct TemporaryFolder {
  /// Throws `IoError`.
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dravik-XXXXXX";
    if (!mkdtemp(pattern.data())) throw IoError("cannot make a temporary folder");
    path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  Files::Path path;
};

}  // namespace dravik::sandbox
