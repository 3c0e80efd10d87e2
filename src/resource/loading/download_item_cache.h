#pragma once

#include "resource/cache/ref_obj_cache.h"
#include "resource/loading/download_item.h"

namespace dravik {

/// Download items by file name. All users of a name share one item and its load.
class DownloadItem2Cache : public RefObjCache {
 public:
  /// With `use_uni_key` the different names of one file share an item too.
  DownloadItem2Cache(std::string name, int keep_time, int keep_count, bool use_uni_key)
      : RefObjCache(std::move(name), keep_time, keep_count), _use_uni_key(use_uni_key) {}

  /// A more urgent request raises the speed of an item that is still loading.
  Ref<DownloadItem2> GetItem(const std::string& key, ResUser user, LoadingSpeed speed, LoadingOpt opt);

 private:
  bool _use_uni_key;
};

}  // namespace dravik
