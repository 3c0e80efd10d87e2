#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(startup): run the phases of base loading.
class BaseLoaderControl : public Control {
 public:
  /// How a manager reports that its start-up step has failed.
  static inline Multicast<const std::string&> LoadingException;
};

}  // namespace dravik
