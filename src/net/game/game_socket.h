#pragma once

#include "net/game/frame.h"
#include "net/game/socket_info.h"
#include "net/socket/packed_socket_sync.h"
#include "net/socket/scrambler.h"
#include "net/socket/silence_watch.h"

namespace dravik {
class BinByteBufReader;
class BinByteBufWriter;
}  // namespace dravik

namespace dravik::Net {

struct NetPack;

/// One connection to the game or voice server. It frames and scrambles what is sent, answers the system opcodes on
/// its own thread, and keeps every other packet until the main thread reads it. Call it on the main thread.
class GameSocket final : public PackedSocket_Sync {
 public:
  explicit GameSocket(std::string name);
  ~GameSocket() override;

  /// Connects, registers and then keeps the connection alive; it ends with the connection.
  Routine ConnectAndRegister(std::string host, int port, int32_t aid, uint64_t pid, std::string key);

  // Each does nothing unless connected. A packet of `MAX_SMALL_PKG_SIZE` or more fails `PBAssert`.
  void SendJson(uint32_t opcode, std::string_view text);
  void SendBinary(uint32_t opcode, ByteView payload = {});
  void SendProbuf(uint32_t opcode, ByteView payload);
  void SendPing() { SendBinary(kOpPing); }
  void SendGetQueueSize() { SendBinary(kOpQueueSize); }
  /// A packet to write a payload into, and then to hand to `SendBySocket`; it is written into the memory of a packet
  /// that has gone, where there is one.
  BinByteBufWriter WriteHead(uint32_t opcode, EncodeType type);
  void SendBySocket(BinByteBufWriter packet);

  /// The oldest received packet; null when there is none or it is held back.
  Ref<NetPack> Read();
  /// Some received packet waits for the packet pump, held back or not.
  bool HasUnread() const;

  const std::string& Name() const { return _name; }
  const std::string& Host() const { return _host; }
  SocketInfo sock_info() const;
  /// A request has gone unanswered for so many seconds.
  bool IsSendTimeout(float duration) const { return _silence.HasLasted(duration); }

  /// Delivery stops at the first packet of this opcode; see `Network::kBlockAll` and `kBlockNone`.
  uint32_t block_recv_lua_code = 0;
  /// The keep-alive is waiting for the answer to its test ping.
  bool is_send_timeout = false;

 private:
  /// The language tables belong to the main thread, so the socket's thread leaves the look-up to `sock_info`.
  struct LanguageText {
    std::string key;
    Optional<std::string> argument;
  };

  void OnConnect() override { SendRegister(); }
  void OnError(const std::string& msg) override { SetState(ConnectState::Error, msg); }
  void OnClose(const std::string& msg) override { SetState(ConnectState::Error, msg); }
  void OnPack(Bytes buffer) override;

  void SendRegister();
  void SendBytes(uint32_t opcode, EncodeType type, ByteView payload);
  void SetState(ConnectState state, const std::string& msg = {});
  void SetLanguageError(LanguageText text);
  template <class Change>
  void ChangeInfo(Change change) {
    const std::lock_guard lock(_mutex);
    if (_socket_info.state != ConnectState::Error) change(_socket_info);
  }

  void OnSystemPack(int opcode, BinByteBufReader payload);
  void OnRegisterResult(RegisterResult result);
  Ref<NetPack> NewPack(ByteView buffer) const;
  void ReadPayload(NetPack& pack, Bytes buffer);
  void DecodeJson(NetPack& pack, ByteView buffer);
  std::string Decompress(ByteView compressed);

  const std::string _name;
  std::string _host;
  int32_t _aid = 0;
  uint64_t _pid = 0;
  std::string _key;

  // The socket's thread uses these for the register packet, before the main thread may send.
  uint32_t _send_packet_id = 0;
  Scrambler _scrambler;
  SilenceWatch _silence;

  // Only for the socket's thread.
  const size_t _max_json_size;
  Bytes _decode_buff;

  mutable std::mutex _mutex;  ///< Guards the rest.
  std::deque<Ref<NetPack>> _recv_list;
  SocketInfo _socket_info;
  Optional<LanguageText> _error_text;
};

}  // namespace dravik::Net
