#pragma once

#include "core/module/control_base.h"

namespace dravik {

// TODO(resource/managers): load the bundles of models and scenes, and the list of the scenes' dependencies.
class BundleManager : public ControlBase {
 public:
  /// The names of the bundles that the scene's bundle needs.
  Array<std::string> GetSceneDeps(int32_t res_id) const { return {}; }
};

}  // namespace dravik
