#pragma once

#include "core/app/base_app.h"
#include "core/module/module.h"
#include "core/task/task.h"

namespace dravik {

/// Starts the game layer, once a server is chosen and its files are there.
class PluginMain : public Object, public IGamePlugin {
 public:
  void Start() override;
};

/// The last stage of start-up: the modules, the tables and the fight scripts, and then the connection, whose answers
/// carry on to the first scene. It also makes the connection again when a battle has lost it.
class PluginLoaderControl : public Control {
 public:
  /// Runs this stage from its beginning.
  void StartPlugin() { _plugin_task->Start(Load()); }
  void OnRestart() override;

  /// Tries in the background until it succeeds. Does nothing while it is at it.
  void ReConnectInFightScene();
  void StopReconnect() { _reconnect_in_fight_scene->Stop(); }

  /// Raised with the error's text when the fight scripts cannot be bound.
  static inline Multicast<const std::string&> LoadingException;

 private:
  Routine Load();
  void OnLoadingExcetion(const std::string& error);
  void ConnectToServer();
  void OnConnectToServer();
  Routine Reconnect();

  const Ref<Task> _plugin_task = New<Task>(true);
  const Ref<Task> _reconnect_in_fight_scene = New<Task>(true);
  /// Since this run of the stage began; the restart's own run takes over.
  bool _has_restart = false;
};

}  // namespace dravik
