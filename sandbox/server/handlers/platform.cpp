#include "net/records/common.h"
#include "sandbox/server/game/handler.h"
#include "startup/sdk/push_messages.h"

namespace dravik::sandbox {

using namespace PackCommon;
using namespace PackPushMessage;

namespace {

/// Three kinds of notification, each on until the player turns it off.
struct PushSettings {
  SharedArray<Ref<SETList>> list = [] {
    SharedArray<Ref<SETList>> kinds = SharedArray<Ref<SETList>>::Make();
    for (int32_t sort = 1; sort <= 3; ++sort) {
      kinds->push_back(Make<SETList>([&](auto& entry) {
        entry.sort_id = sort;
        entry.status = 1;
      }));
    }
    return kinds;
  }();
};

}  // namespace

HANDLE(C2B_COMMON_SERVER_INFO_GET) {
  session.Send(Make<B2C_COMMON_SERVER_INFO_GET>([](auto& r) {
    r.serv_open_date = 0;
    r.is_open_report = true;
  }));
}

HANDLE(C2M_GET_PUSH_MESSAGE_INFO) {
  session.Send(Make<M2C_GET_PUSH_MESSAGE_INFO>([&](auto& r) { r.set_list = session.State<PushSettings>().list; }));
}

HANDLE(C2M_SET_PUSH_MESSAGE_INFO) {
  session.State<PushSettings>().list = request->set_list;
  session.Send<M2C_SET_PUSH_MESSAGE_INFO>();
}

}  // namespace dravik::sandbox
