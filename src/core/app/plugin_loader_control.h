#pragma once

#include "core/app/base_app.h"
#include "core/module/module.h"
#include "core/report/report_manager.h"

namespace dravik {

class PluginMain : public Object, public IGamePlugin {
 public:
  // TODO(core/app): start the plug-in loader, which calls `PluginApp::Init`.
  void Start() override { ReportManager::Instance()->ReportPhase(GamePhase::game_plugin, ""); }
};

// TODO(core/app): start the game's modules, tables, scripts and connection.
class PluginLoaderControl : public Control {
 public:
  void StopReconnect() {}

  /// Raised with the error's text when the fight scripts cannot be bound.
  static inline Multicast<const std::string&> LoadingException;
};

}  // namespace dravik
