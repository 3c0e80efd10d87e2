#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "core/task/task.h"
#include "net/codec/message.h"

namespace dravik {

struct ServerInfoProxy;
namespace Net {
class GameSocket;
struct NetPack;
}  // namespace Net

/// Connects to the game server, hands its packets to their handlers as far as the login has come, and answers a lost
/// connection with the disconnect panel or, in a battle, a reconnection.
class NetworkControl : public Control {
 public:
  enum class LoginState { None, ConnectFailed, Connected, Online, EnterScene };

  void OnAppInit() override;
  void OnRestart() override;

  /// `callback` runs once the server has accepted the login. In the background the loading screen is left alone.
  void ConnectServer(Ref<ServerInfoProxy> server, Action<> callback, bool background);
  LoginState GetLoginState() const { return _login_state; }
  /// Once a frame. A record handler's exception passes through, and the later packets wait for the next frame.
  void Update();
  /// The packet would be dropped if it arrived now.
  bool NeedSkipPack(OpCodes_S2C opcode) const;
  static void HideDisconnect();
  /// Ends a wait of the login or of a scene's entry in the error panel, whose retry logs in again. `is_silent` for a
  /// server that has not answered in time, rather than one whose answer cannot be used.
  static void FailWait(bool is_silent);
  /// Ends the login that the server refused, a character or its login, in the error panel with the server's text,
  /// whose button logs in anew.
  static void RefuseLogin(std::string_view text);

  /// Null for no bytes, and after a logged failure.
  static Ref<IPBData> DecodeProtocalBuffer(OpCodes_S2C opcode, ByteView bytes);
  /// The last packets fetched, handled or not, oldest first.
  Array<Ref<Net::NetPack>> RecentPackets() const;

  /// Raised in every frame while the server announces maintenance.
  MyEvent<> EventMaintain;
  bool IsConnectingServer = false;

 private:
  static constexpr size_t kRecentPackets = 10;

  Routine Connect(Ref<ServerInfoProxy> server, Action<> callback, bool background);
  /// Until the first scene's entry: a server that answers the register but not the login must not hold it for ever.
  Routine WatchLogin();
  void OnConnectEnded(Net::GameSocket& socket, const Action<>& callback);
  /// The next packet to pass the gate, or null.
  Ref<Net::NetPack> NextPacket();
  void ShowMaintenance(bool announced);
  void HandlePacket(Net::NetPack& pack);
  void AdvanceLogin(OpCodes_S2C opcode);
  void OnDisconnect();

  LoginState _login_state = LoginState::None;
  /// Outlasts the connection, which is dropped for it and must not be made again in the background.
  bool _is_in_maintenance = false;
  const Ref<Task> _connect_task = New<Task>(true);
  const Ref<Task> _login_watch = New<Task>(true);
  /// A ring, since a list that moves on allocates now and then, which a still frame must not.
  std::array<Ref<Net::NetPack>, kRecentPackets> _recent_packets;
  size_t _packets_fetched = 0;
  /// What came between the character and its scene's entry, which it belongs to: handled, in its order, once the entry
  /// has been and packets flow again.
  Array<Ref<Net::NetPack>> _held_for_scene;
};

}  // namespace dravik
