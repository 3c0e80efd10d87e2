#pragma once

#include "resource/files/file_info.h"
#include "resource/loading/loading.h"

namespace dravik {

/// Copies the files of the package into the local asset folder. They keep their versions, so they count as current
/// wherever a server lists the same. The progress counts files.
class LocalAssetsInstall : public Object, public IProgress {
 public:
  /// The address of the package's content folder and the local asset folder; both end with "/".
  LocalAssetsInstall(std::string src_path, std::string path)
      : _apk_path(std::move(src_path)), _installpath(std::move(path)) {}

  Routine InstallRes(FileList flist_data);
  bool InstallOk() const { return _done; }

  float GetLoaded() const override { return static_cast<float>(_current); }
  float GetTotal() const override { return static_cast<float>(_total); }

 private:
  void Install(const Ref<FileInfo>& info) const;

  std::string _apk_path;
  std::string _installpath;
  int _total = 1;
  int _current = 0;
  bool _done = false;
};

}  // namespace dravik
