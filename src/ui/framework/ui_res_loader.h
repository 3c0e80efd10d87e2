#pragma once

#include "resource/cache/ref_obj.h"
#include "resource/loading/loading.h"

namespace dravik {

class DownloadItem2;
class UIBundle3;

/// Where the panel framework gets its files. Both answers carry a hold for the user.
class IUIResLoader {
 public:
  virtual ~IUIResLoader() = default;

  virtual Ref<DownloadItem2> GetUIItem(const std::string& name, ResUser user, LoadingSpeed speed) = 0;
  virtual Ref<UIBundle3> GetUIBundle(const std::string& config, ResUser user, LoadingSpeed speed) = 0;
};

}  // namespace dravik
