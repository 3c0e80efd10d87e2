// The bag as the server sends it at login. Its changes travel with the actions that make them, through
// `AccountChange`.

#include "features/bag/package_messages.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackChItemPackage;

LOGIN_STEP(Bag) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_CHITEM_PACKAGE_GET>([&](auto& r) {
    auto& items = r.items.Ensure();
    for (const auto& [slot, entry] : account.bag) {
      if (entry->stack_num > 0) items.push_back(entry);
    }
    r.size_show = account.size_show;
    r.size_show_zb = account.size_show_zb;
  }));
}

}  // namespace dravik::sandbox
