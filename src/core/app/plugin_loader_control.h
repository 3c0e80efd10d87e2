#pragma once

#include "core/app/base_app.h"
#include "core/module/module.h"

namespace dravik {

class PluginMain : public Object, public IGamePlugin {
 public:
  // TODO(core/app): report the phase and start the plug-in loader, which calls `PluginApp::Init`.
  void Start() override {}
};

// TODO(core/app): start the game's modules, tables, scripts and connection.
class PluginLoaderControl : public Control {
 public:
  void StopReconnect() {}

  /// Raised with the error's text when the fight scripts cannot be bound.
  static inline Multicast<const std::string&> LoadingException;
};

}  // namespace dravik
