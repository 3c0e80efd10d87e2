#pragma once

#include "core/module/module.h"
#include "core/task/task.h"
#include "startup/login/server_info.h"

namespace dravik {

class LoginControl;

/// The platform's game servers, and the one that was chosen.
class LoginModel : public Model {
 public:
  LoginModel();

  /// Fetches the list: through the SDK, or without an SDK login straight from the platform.
  Routine GetServerInfo();
  /// A failure leaves the configuration as it was.
  Routine GetServerConfigInfo();
  /// Reads the SDK's list, as far as it is well-formed.
  void GetServerListOk(const std::string& text);
  /// Makes the list from the developers' servers alone.
  void testserverlist();

  Weak<LoginControl> control;
  Array<Ref<ServerInfoRegion>> ServerList;
  /// Null from the arrival of a list until the choice.
  Ref<ServerInfoRegion> Server;
  const Ref<dravik::ServerConfigInfo> ServerConfigInfo = New<dravik::ServerConfigInfo>();
  /// The list includes the developers' servers.
  bool IsInIpWhite = false;
  bool getserver_ok = false;

 private:
  Routine RequestServerList();
  void ClearServers();
  void AddDeveloperServers();
};

/// Chooses the game server and has it logged in to (`BaseMM::login`).
class LoginControl : public Control {
 public:
  void Start();
  /// A developer chooses the server, and may enter a closed one.
  bool isTest() const;
  /// The open server played last, else the recommended one, else the newest. The list is not empty.
  Ref<ServerInfoRegion> GetEnterServer() const;
  void EnterServer(const Ref<ServerInfoRegion>& server) const;

  const Ref<LoginModel> model = NewModel<LoginModel>(this);

 private:
  Routine LoginServer();
  Routine SelectServer(Array<Ref<ServerInfoRegion>> servers);

  const Ref<Task> _task = New<Task>(true);
};

}  // namespace dravik
