#pragma once

// What a file in sandbox/server/handlers includes. Each feature has one, and nothing else needs to know of it:
//
//     using namespace PackZhenRong;
//
//     HANDLE(C2M_ZHENRONG_RENAME) {
//       auto reply = New<M2C_ZHENRONG_RENAME>();
//       reply->id = request->id;
//       session.Send(reply);
//     }
//
// Handlers run one at a time on the server's thread, so they keep away from the client's modules and clocks, and tell
// the time by `ServerTimeMs`. Several files may handle one opcode, as each feature does for the logged-in data; they
// run in the order of their names.

#include "net/codec/pb_decode.h"
#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

using Handler = std::function<void(Session& session, const Request& request)>;

/// Wraps `void(Session&, Ref<Message>)`.
template <ClientMessage Message, class Function>
Handler RecordHandler(Function handle) {
  return [handle](Session& session, const Request& request) mutable {
    handle(session, CPBDecode::FromPayload<Message>(request.payload));
  };
}

/// Wraps `void(Session&, Value)`.
template <class Function>
Handler JsonHandler(Function handle) {
  return [handle](Session& session, const Request& request) mutable { handle(session, request.Json()); };
}

/// Now, in Unix milliseconds. The server's clock runs at the pace of the host's, which a driver may simulate: a client
/// whose time runs faster than the wall clock would otherwise see the server's time fall behind its own, and every
/// exchange of the time would set its clocks back.
int64_t ServerTimeMs();

/// The handlers that the files declare.
namespace Handlers {

/// Returns true, to initialise a variable with.
bool Add(OpCodes_C2S opcode, std::string_view file, Handler handler);
Array<Handler> Find(OpCodes_C2S opcode);

}  // namespace Handlers

/// The body that follows has `Session& session` and `Ref<Message> request`.
#define HANDLE(Message)                                                                   \
  static void Handle##Message(Session& session, Ref<Message> request);                    \
  [[maybe_unused]] static const bool kHandles##Message =                                  \
      Handlers::Add(Message::kOpcode, __FILE__, RecordHandler<Message>(Handle##Message)); \
  static void Handle##Message(Session& session, Ref<Message> request)

/// For an opcode that is sent as JSON. The body that follows has `Session& session` and `Value request`.
#define HANDLE_JSON(Opcode)                                                      \
  static void Handle##Opcode(Session& session, Value request);                   \
  [[maybe_unused]] static const bool kHandles##Opcode =                          \
      Handlers::Add(OpCodes_C2S::Opcode, __FILE__, JsonHandler(Handle##Opcode)); \
  static void Handle##Opcode(Session& session, Value request)

}  // namespace dravik::sandbox
