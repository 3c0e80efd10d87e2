#pragma once

#include "core/module/module.h"
#include "resource/files/file_info.h"
#include "resource/update/asset_loading_status.h"

namespace dravik {

/// Decides whether this device takes a newer native library from the content servers, and installs it. Since that is
/// code, it is neither downloaded nor installed unless every server is reached over https or is on this machine.
class SoLoaderControl : public Control {
 public:
  /// The start-up phase after the shared files. When it has installed a patch, or failed to, it asks for a restart
  /// and never ends.
  Routine LoadSoFile();

  /// The device's switch, which is asked once.
  bool isSupportSoReload();
  /// Whether a file of the shared list is a patch file that this device does not take.
  static bool DownloadIgnore(const Ref<FileInfo>& info);
  /// The platform announces a library that is newer than the running one, or announces none.
  static bool NeedDownLoadSo(bool tolog);
  /// The game version whose patches apply and the announced library version; empty when they are not configured.
  static std::string GetBigVer();
  static std::string GetSoVer();

  /// The next question reads the platform's configuration again.
  static void ForgetConfig();

  void SetLoadingStatus(std::string text);
  static inline Multicast<const AssetLoadingStatus&> LoadingStatusUpdate;

 private:
  /// The text for the restart panel; absent when start-up may go on.
  Optional<std::string> UpdateLibrary();

  AssetLoadingStatus _loading_status;
  std::string _support_flag;
};

}  // namespace dravik
