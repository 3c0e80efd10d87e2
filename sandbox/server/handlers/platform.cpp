#include "net/records/common.h"
#include "sandbox/server/game/handler.h"
#include "startup/ads/ad_messages.h"
#include "startup/sdk/push_messages.h"

namespace dravik::sandbox {

using namespace PackAd;
using namespace PackCommon;
using namespace PackPushMessage;

namespace {

struct PushSettings {
  SharedArray<Ref<SETList>> list;
};

}  // namespace

HANDLE(C2B_COMMON_SERVER_INFO_GET) {
  auto reply = New<B2C_COMMON_SERVER_INFO_GET>();
  reply->serv_open_date = 0;
  reply->is_open_report = true;
  session.Send(reply);
}

HANDLE(C2M_GET_PUSH_MESSAGE_INFO) {
  auto reply = New<M2C_GET_PUSH_MESSAGE_INFO>();
  reply->set_list = session.State<PushSettings>().list;
  session.Send(reply);
}

HANDLE(C2M_SET_PUSH_MESSAGE_INFO) {
  session.State<PushSettings>().list = request->set_list;
  session.Send<M2C_SET_PUSH_MESSAGE_INFO>();
}

HANDLE(C2M_AD_GET_INFO) {
  auto reply = New<M2C_AD_GET_INFO>();
  reply->is_has_ad = 1;
  session.Send(reply);
}

HANDLE(C2M_AD_GET_REWARD) {
  auto reply = New<M2C_AD_GET_REWARD>();
  reply->reward_type = request->reward_type;
  session.Send(reply);
}

}  // namespace dravik::sandbox
