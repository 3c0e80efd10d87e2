#pragma once

#include "base/base.h"

namespace dravik {

class CacheLoader;
class SceneRequest;

/// The panel that covers the screen while a scene loads.
class ISceneLoadingPanel {
 public:
  virtual ~ISceneLoadingPanel() = default;

  virtual Routine StartShow() = 0;
  virtual void StartHide() = 0;
  virtual void SetStatus(std::string_view text) = 0;
  /// Follows the download of the files that the scene lacks.
  virtual void SetResLoadingStatuse(Ref<CacheLoader> loader, std::string text) = 0;
  virtual void SetLoadingHandle(Ref<SceneRequest> op, std::string prefix) = 0;
};

}  // namespace dravik
