/*
 * Answers two kinds of client request: the server info, with fixed values, and the notification
 * switches kept per session subject. PushSettings starts from its seed; after that the getter
 * sends the stored list and the setter overwrites it.
 */
#include "net/records/common.h"
#include "sandbox/server/game/handler.h"
#include "startup/sdk/push_messages.h"

namespace dravik::sandbox {

using namespace PackCommon;
using namespace PackPushMessage;

namespace {

/// Three kinds of notification, each on until the player turns it off.
struct PushSettings : IPBData {
  RECORD(PushSettings);
  FIELD(1, Repeated<SETList>, list);

  static void Seed(Session& session, PushSettings& settings);
};

void PushSettings::Seed(Session& /*session*/, PushSettings& settings) {
  for (int32_t sort = 1; sort <= 3; ++sort) {
    settings.list.Ensure().push_back(Make<SETList>([&](auto& entry) {
      entry.sort_id = sort;
      entry.status = 1;
    }));
  }
}

}  // namespace

HANDLE(C2B_COMMON_SERVER_INFO_GET) {
  session.Send(Make<B2C_COMMON_SERVER_INFO_GET>([](auto& r) {
    r.serv_open_date = 0;
    r.is_open_report = true;
  }));
}

HANDLE(C2M_GET_PUSH_MESSAGE_INFO) {
  session.Send(Make<M2C_GET_PUSH_MESSAGE_INFO>([&](auto& r) { r.set_list = SubjectOf<PushSettings>(session).list; }));
}

HANDLE(C2M_SET_PUSH_MESSAGE_INFO) {
  // The request's list replaces the stored one whole, with no merge by sort_id, so an entry it
  // leaves out is missing from the next read.
  SubjectOf<PushSettings>(session).list = request->set_list;
  session.Send<M2C_SET_PUSH_MESSAGE_INFO>();
}

}  // namespace dravik::sandbox
