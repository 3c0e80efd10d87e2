#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(core/app): start the game's modules, tables, scripts and connection.
class PluginLoaderControl : public Control {
 public:
  /// Raised with the error's text when the fight scripts cannot be bound.
  static inline Multicast<const std::string&> LoadingException;
};

}  // namespace dravik
