#pragma once

#include "resource/web/cache_loader.h"

namespace dravik {

/// Downloads lost files one after another, each from the server that its list came from.
class HttpClientForWeb : public DownloadRun {
 public:
  using DownloadRun::DownloadRun;

  /// The files that failed are tried again a few times; those that never arrive stay in `ErrorFiles`.
  Routine Load2Cache();
  Routine GetAndCacheFile(Ref<FileInfo> file);
};

}  // namespace dravik
