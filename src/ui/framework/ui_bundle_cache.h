#pragma once

#include "resource/cache/ref_obj_cache.h"
#include "resource/loading/loading.h"

namespace dravik {

class UIBundle3;

/// UI bundles by the name of their tree's file.
class UIBundle3Cache : public RefObjCache {
 public:
  using RefObjCache::RefObjCache;

  Ref<UIBundle3> GetBundle(const std::string& key, ResUser user, LoadingSpeed speed);
};

}  // namespace dravik
