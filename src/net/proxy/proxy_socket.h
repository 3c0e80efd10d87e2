#pragma once

#include "net/proxy/my_memory_stream.h"
#include "net/proxy/packed_socket.h"
#include "net/proxy/proxy_pack.h"
#include "net/socket/silence_watch.h"

namespace dravik::network {

/// `Error` is final.
NAMED_ENUM(ConnectState, None, Connecting, InWaitingList, WaitingListFail, Maintain, RegisterOK, Error);

struct RegisterInfo {
  int32_t aid = 0;
  int64_t pid = 0;
  std::string token;
};

/// What the proxy has said about a connection, as of one moment.
struct ConnectInfo {
  ConnectState state = ConnectState::None;
  std::string msg;
  /// The place in the login queue.
  int32_t QueueSize = 0;
  /// By the server's clock.
  DateTime MaintainEndTime;
  bool IsKickByOther = false;
  bool IsTimeout = false;
};

/// Holds back the delivery of every proxy connection from the first packet of one opcode on.
namespace NetworkSettings {

inline constexpr uint16_t kBlockNone = 0;
inline constexpr uint16_t kBlockAll = 0xFFFF;
inline uint16_t block_opcode = kBlockNone;

inline void BlockOpcode(uint16_t opcode) { block_opcode = opcode; }
inline void BlockOpcodeAll() { BlockOpcode(kBlockAll); }
inline void BlockOpcodeNone() { BlockOpcode(kBlockNone); }

}  // namespace NetworkSettings

using PackWriter = std::function<void(MyMemoryStream& body)>;

/// The proxy protocol: registering, the login queue, maintenance and keep-alive. Every other packet waits for
/// `ReadPack`. Call it on the main thread.
class ProxySocket : public PackedSocket {
 public:
  /// Connects, registers and then keeps the connection alive; it ends with the connection.
  Routine ConnectAndRegister();

  // A send that the state forbids, or that fails, is logged and dropped.
  void SendString(uint16_t opcode, Encode encode, std::string_view text);
  void SendBinary(uint16_t opcode, Encode encode, ByteView bytes);
  /// `writer` may be empty.
  void SendCustom(uint16_t opcode, Encode encode, const PackWriter& writer, int max_body_kib);
  void SendRegister();
  void SendPing();
  void SendGetQueueSize();

  /// The oldest game packet, to be given back with `ReleasePack`; null when there is none or it is held back.
  Ref<ProxyPack> ReadPack();
  /// From either thread.
  virtual void ReleasePack(const Ref<ProxyPack>& pack) = 0;

  const RegisterInfo& registerInfo() const { return _reg; }
  ConnectInfo connectInfo() const;
  bool IsRegisterOK() const { return GetState() == ConnectState::RegisterOK; }
  /// A request has gone unanswered for so many seconds.
  bool IsSendTimeout(float seconds) const { return _silence.HasLasted(seconds); }
  static float TimeNow() { return HostClock::UnscaledTime(); }
  static std::string Opname(uint16_t opcode);

  /// Raised once for each failed socket, in the main thread's next task update. The socket is null if it is gone.
  static inline Multicast<Ref<ProxySocket>, std::string> SocketErrorEvent;
  static inline Callback<std::string(uint16_t opcode)> FormatOpcodeHandler;

  int last_send_head_size = 0;
  int last_send_body_size = 0;

 protected:
  ProxySocket(const SocketParam& param, RegisterInfo reg);

  // On the socket's thread.
  virtual Ref<ProxyPack> AllocPack() = 0;
  virtual void OnRecvPack(const Ref<ProxyPack>& pack) {}
  // On the main thread.
  virtual void OnReadPack(const Ref<ProxyPack>& pack) {}
  /// Whether silence after this opcode counts toward a time-out.
  virtual bool HasResponse(uint16_t opcode) const { return true; }

  void OnError(const std::string& msg) override;
  void OnClose(const std::string& reason) override { SetState(ConnectState::Error, reason); }
  void OnRecv(Bytes buffer) override;

 private:
  bool CheckSend(uint16_t opcode) const;
  void SendPack(uint16_t opcode, Encode encode, const PackWriter& writer, size_t max_body_size);
  void OnSystemPack(uint16_t opcode, BinaryReader body);
  void OnRegisterResult(BinaryReader& body);
  void SetQueuePlace(int32_t place);
  ConnectState GetState() const;
  void SetState(ConnectState state, const std::string& msg = {});
  void FireErrorEvent(const std::string& msg) const;

  const RegisterInfo _reg;
  /// Taken here, since only the owning thread may take a weak reference; any thread may copy it.
  const Weak<ProxySocket> _self = this;
  int32_t _next_pack_id = 1;
  bool _is_timeout = false;
  SilenceWatch _silence;

  mutable std::mutex _mutex;  ///< Guards the rest.
  ConnectInfo _info;
  /// In real time, since the server's clock belongs to the main thread.
  Optional<double> _maintain_end;
  std::deque<Ref<ProxyPack>> _recv_list;
};

}  // namespace dravik::network
