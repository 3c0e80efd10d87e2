#include "net/records/sys_info.h"

#include "net/opcodes/server.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackSysInfo;

HANDLE_STEP(C2B_GET_SERVER_TIME, Clock) {
  const auto reply = Echo<B2C_GET_SERVER_TIME>(request);
  reply->timezone = 0;
  reply->dtime = ServerTimeMs();
  session.Send(reply);
}

// The client asks the time every half minute: the recovering resources give the points that came meanwhile.
[[maybe_unused]] const bool kClockOrdered = Handlers::Order(C2S::C2B_GET_SERVER_TIME, {"Clock", "Energy"});

}  // namespace dravik::sandbox
