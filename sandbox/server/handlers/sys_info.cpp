#include "net/records/sys_info.h"

#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackSysInfo;

HANDLE(C2B_GET_SERVER_TIME) {
  auto reply = New<B2C_GET_SERVER_TIME>();
  reply->timezone = 0;
  reply->ctime = request->ctime;
  reply->dtime = ServerTimeMs();
  session.Send(reply);
}

}  // namespace dravik::sandbox
