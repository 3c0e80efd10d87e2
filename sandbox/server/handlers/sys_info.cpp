// The server's time, which the client asks for every half minute and which the server also tells it unasked once its
// clock has jumped.

#include "net/records/sys_info.h"

#include "net/opcodes/server.h"
#include "platform/host/clock.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackSysInfo;

namespace {

/// The client's clock in its last time request, and the host's when it came, in milliseconds: the two run at one pace.
struct ClientClock : IPBData {
  RECORD(ClientClock);
  FIELD(1, Optional<int64_t>, client_ms);
  FIELD(2, Required<int64_t>, host_ms);

  static void Seed(Session& /*session*/, ClientClock& clock) { clock.host_ms = 0; }
};

int64_t HostMs() { return std::llround(HostClock::RealTime() * 1000); }

void SendTime(Session& session, int64_t client_ms, int64_t server_ms) {
  session.Send(Make<B2C_GET_SERVER_TIME>([&](auto& r) {
    r.timezone = 0;
    r.ctime = client_ms;
    r.dtime = server_ms;
  }));
}

}  // namespace

bool PushServerTime(Session& session, int64_t server_ms) {
  const ClientClock& clock = SubjectOf<ClientClock>(session);
  if (!clock.client_ms) return false;
  SendTime(session, *clock.client_ms + HostMs() - clock.host_ms, server_ms);
  return true;
}

HANDLE(C2B_GET_SERVER_TIME) {
  ClientClock& clock = SubjectOf<ClientClock>(session);
  clock.client_ms = request->ctime;
  clock.host_ms = HostMs();
  SendTime(session, request->ctime, ServerTimeMs());
}

}  // namespace dravik::sandbox
