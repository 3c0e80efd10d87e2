#include "net/records/sys_info.h"

#include "net/opcodes/server.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackSysInfo;

HANDLE(C2B_GET_SERVER_TIME) {
  const auto reply = Echo<B2C_GET_SERVER_TIME>(request);
  reply->timezone = 0;
  reply->dtime = ServerTimeMs();
  session.Send(reply);
}

}  // namespace dravik::sandbox
