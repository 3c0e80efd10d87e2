/*
 * Carries one client's traffic and finds the records behind it. Receive turns socket bytes into
 * one Request at a time: descrambled, gathered by the frame reader, then cut by ToRequest. Replies
 * go through SendFrame and SendRaw into a queue, which Flush writes out at once unless the server
 * is holding answers. SubjectSlotIn serves both a player's records and the server's, decoding
 * stored bytes at first use, and ForgetServerWide remakes the stores that sessions share.
 */
#include "sandbox/server/game/session.h"

#include <mutex>
#include <vector>

#include "net/codec/message_info.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/socket/net_settings.h"
#include "net/wire/bin_byte_buf_reader.h"
#include "platform/json/json.h"
#include "sandbox/server/game/game_server.h"
#include "sandbox/server/game/server_wide.h"

namespace dravik::sandbox {
namespace {

using namespace Net::Frame;

// The shortest packet is a head and a send counter with nothing between. The cut in ToRequest
// relies on this: a shorter one would put the payload's end before its beginning.
constexpr FrameFormat kClientFrame{.min_length = kHeadSize + kSendCounterSize,
                                   .max_length = Net::NetConstant::MAX_SMALL_PKG_SIZE - 1};

Request ToRequest(const Bytes& packet) {
  return {.opcode = static_cast<OpCodes_C2S>(LoadFixed<uint16_t>(packet, kOpCodeOffset)),
          .type = LoadFixed<Net::EncodeType>(packet, kEncodeTypeOffset),
          .payload = Bytes(packet.begin() + kHeadSize, packet.end() - kSendCounterSize)};
}

}  // namespace

Value Request::Json() const { return Json::Read(BinByteBufReader(payload).ReadString()); }

Session::Session(TcpSocket socket)
    : _socket(std::move(socket)), _scrambler(NetSettings::scramble_key), _reader(kClientFrame) {}

void Session::SendRecord(OpCodes_S2C opcode, const IPBData& record) {
  SendFrame(ToInt(opcode), Net::EncodeType::ProBuf, CPBEncode::ToPayload(record));
}

void Session::SendJson(OpCodes_S2C opcode, const Value& table) {
  BinByteBufWriter payload;
  payload.WriteString(Json::Write(table));
  SendFrame(ToInt(opcode), Net::EncodeType::String, payload.Data());
}

void Session::SendFrame(int opcode, Net::EncodeType type, ByteView payload) {
  BinByteBufWriter packet;
  // The length counts the head too, so an empty payload gives kHeadSize, not 0. Unlike the
  // client's packets, these end without a send counter.
  packet.WriteUInt32(kHeadSize + payload.size());
  packet.WriteUInt16(opcode);
  packet.WriteByte(ToInt(type));
  packet.WriteBytes(payload);
  SendRaw(std::move(packet).TakeData());
}

void Session::SendRaw(Bytes bytes) {
  if (_is_closed) return;
  _queue.Push(std::move(bytes));
  // While the server holds the answers, they wait until the changes that they tell of are saved.
  if (!_server || !_server->IsHoldingAnswers()) Flush();
}

void Session::Close() {
  _is_closed = true;
  _socket.Shutdown();
}

const ServerSettings& Session::Settings() const {
  static const ServerSettings kAlone;
  return _server ? _server->settings : kAlone;
}

std::string Session::PlayersSetAsideAs() const { return _server ? _server->PlayersSetAsideAs() : std::string(); }

void Session::ForEachPlayer(const std::function<void(Session&)>& action) {
  if (_server) _server->ForEachSession(action);
}

std::string SubjectName(const RecordType& type) { return Format("{0}::{1}", type.Namespace(), type.Name()); }

// ForgetServerWide destroys the held state and builds another, so a reference must not be kept
// across it.
PlayerState& ServerState() { return ServerWide<PlayerState>(); }

namespace {

/// What `ForgetServerWide` does, which the stores add at their first use, on whichever server's thread.
struct Forgetters {
  std::mutex mutex;
  std::vector<std::function<void()>> each;
};

Forgetters& ServerWideForgetters() {
  static Forgetters forgetters;
  return forgetters;
}

}  // namespace

bool detail::OnForgetServerWide(std::function<void()> forget) {
  Forgetters& forgetters = ServerWideForgetters();
  const std::scoped_lock lock(forgetters.mutex);
  forgetters.each.push_back(std::move(forget));
  return true;
}

void ForgetServerWide() {
  Forgetters& forgetters = ServerWideForgetters();
  // The lock is held while the functions run, so none of them may be the first to use another
  // ServerWide store: registering that one would wait for this same mutex.
  const std::scoped_lock lock(forgetters.mutex);
  for (const std::function<void()>& forget : forgetters.each) forget();
}

Ref<IPBData>& SubjectSlotIn(PlayerState& player, const RecordType& type, uint32_t pid) {
  if (const auto held = player.subjects.find(&type); held != player.subjects.end()) return held->second;
  // Throws for a subject that cannot travel, before it has a slot, so that every use throws.
  const CPBMessageInfo& description = GetPBMsgInfo(type);
  // The slot exists from here on, null until decoded or seeded. Map nodes do not move, so the
  // returned reference outlasts the adding of other subjects.
  const auto slot = player.subjects.try_emplace(&type).first;
  const auto stored = player.stored.find(SubjectName(type));
  if (stored == player.stored.end()) return slot->second;
  // A record that no longer reads is seeded afresh, as for a new player, rather than ending the player's every request.
  const bool read = Guarded([&] { slot->second = CPBDecode::FromPayload(description, stored->second); },
                            [&](const std::exception& error) {
    HostLog::Warning(
        Format("sandbox: the stored {0} of player {1} does not read ({2}); it "
               "starts afresh",
               SubjectName(type), pid, error.what()));
  });
  if (!read) slot->second = nullptr;
  return slot->second;
}

Ref<IPBData>& Session::SubjectSlot(const RecordType& type) {
  if (!_player) throw UsageError(Format("the {0} of a player who has not registered", type.Name()));
  return SubjectSlotIn(*_player, type, pid);
}

void Session::At(std::string_view name, int64_t due_ms, std::function<void(Session&)> action) {
  // The name is the key: an action "energy" due at 5000, followed by another "energy" due at 8000,
  // leaves just the second.
  _timed.insert_or_assign(std::string(name), Timed{due_ms, std::move(action)});
}

void Session::Flush() {
  try {
    _queue.Flush(_socket);
  } catch (const IoError&) {
    // A failed write closes the session instead of reaching the handler that was sending; SendRaw
    // then drops what follows.
    Close();
  }
}

Optional<Request> Session::Receive() {
  try {
    while (!_is_closed) {
      const std::span<uint8_t> room = _reader.Room();
      const Optional<size_t> count = _socket.Receive(room);
      // No count closes the session; a count of 0 leaves it open and ends this call without a
      // request.
      if (!count) Close();
      if (!count || *count == 0) break;
      // Just the bytes of this read are descrambled, before the reader looks at them; those of
      // earlier reads, kept for an unfinished packet, have been through it already.
      _scrambler.Apply(room.first(*count));
      if (const Optional<Bytes> packet = _reader.Commit(*count)) {
        ++_received_packets;
        return ToRequest(*packet);
      }
    }
  } catch (const Error& error) {
    HostLog::Warning(Format("sandbox: dropping player {0}: {1}", pid, error.what()));
    Close();
  }
  return std::nullopt;
}

}  // namespace dravik::sandbox
