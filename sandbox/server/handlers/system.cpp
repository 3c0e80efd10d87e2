// The client's settings that the server keeps for the player, handed back at every login and replaced by each save.

#include "net/records/common.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackCommon;

HANDLE(C2B_SYS_CONFIG_GET) {
  const Account& account = AccountOf(session);
  session.Send(Make<B2C_SYS_CONFIG_GET>([&](auto& r) {
    r.sys_setup = Make<sys_config>([&](auto& copy) {
      copy.hero_up_set = account.settings->hero_up_set;
      copy.kv = account.settings->kv;
    });
  }));
}

HANDLE(C2B_SYS_CONFIG_SAVE) {
  AccountOf(session).settings = request->sys_setup;
  session.Send<B2C_SYS_CONFIG_SAVE>();
}

}  // namespace dravik::sandbox
